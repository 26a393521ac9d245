#include "MethodArguments.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace VKR {
namespace {

constexpr std::array kTestEvents{BaseServerEvent::InformationalTest, BaseServerEvent::WarningTest,
                                 BaseServerEvent::CriticalTest};

template <class Conversion>
auto fetchArgument(const Logger& logger, const CmpiArgs& args, const char* name, Conversion convert) {
    try {
        return std::invoke(convert, args.getArg(name));
    } catch (const CmpiStatus& status) {
        logger.error("Error fetching %s arg: %s", name, status.str().c_str());
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, name);
    }
}

/// The class's own spelling of the name, as CIM names ignore case.
std::string postingClass(const Logger& logger, const std::string& name) {
    for (const std::string_view className : kPostingClasses) {
        if (CmpiName(std::string(className)) == name) {
            return std::string(className);
        }
    }
    logger.error("PostStatus for a class that posts no status: %s", name.c_str());
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "ClassName");
}

[[noreturn]] void reject(const Logger& logger, const std::string& message) {
    logger.error("%s", message.c_str());
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, message);
}

/// Nothing when the argument is not given.
std::optional<std::uint32_t> readEventId(const Logger& logger, const CmpiArgs& args, const std::string& name) {
    try {
        return args.getArg(name).as<std::uint32_t>();
    } catch (const CmpiStatus& status) {
        switch (status.getRC()) {
        case CMPI_RC_ERR_NOT_FOUND:
        case CMPI_RC_ERR_NO_SUCH_PROPERTY:
            return std::nullopt;
        case CMPI_RC_ERR_TYPE_MISMATCH:
        case CMPI_RC_ERR_INVALID_DATA_TYPE:
            reject(logger, "Invalid type for " + name + " parameter in SendTestEvent()");
        default:
            reject(logger, "Error getting " + name + " parameter in SendTestEvent(): " + status.getMsg());
        }
    }
}

} // namespace

PostedStatus readPostStatusArguments(const Logger& logger, const CmpiArgs& args) {
    std::string className = postingClass(logger, fetchArgument(logger, args, "ClassName", &CmpiData::asString));
    return {.className = std::move(className),
            .status = fetchArgument(logger, args, "Status", &CmpiData::as<std::uint16_t>)};
}

BaseServerEvent readSendTestIndicationArguments(const Logger& logger, const CmpiArgs& args) {
    if (args.getArgCount() != 1) {
        logger.error("Incorrect number of arguments in SendTestEvent()");
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
    }
    std::optional<std::uint32_t> id = readEventId(logger, args, "EventID");
    if (!id) {
        id = readEventId(logger, args, "TestIndicationID");
    }
    if (!id) {
        reject(logger, "TestIndicationID parameter not found in SendTestEvent()");
    }
    const auto event = static_cast<BaseServerEvent>(*id);
    if (std::ranges::find(kTestEvents, event) == kTestEvents.end()) {
        reject(logger, "Invalid value for EventID parameter in SendTestEvent()");
    }
    return event;
}

} // namespace VKR
