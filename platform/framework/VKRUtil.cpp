/*
 * Answers the providers' questions about host, settings and versions, builds object paths and
 * passes a status on to the status board. The host name comes from the settings or, failing that,
 * from uname, and goes into every path built here. The version functions share one splitter, so
 * validating a version and taking a number from it agree on where its fields begin. The state kept
 * here is the broker pointer, null until setBroker() stores it and atomic so that other threads
 * may read it meanwhile.
 */
#include "VKRUtil.h"

#include "Settings.h"
#include "StatusBoard.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <sys/utsname.h>
#include <vector>

namespace VKR::VKRUtil {
namespace {

std::atomic<const CMPIBroker*> pluginBroker = nullptr;

// The fields are views into the caller's text and must not outlive it. "2.10.3" gives "2", "10"
// and "3"; "1..2" has an empty field in the middle and an empty text is one empty field, both of
// which isDecimal() turns down.
std::vector<std::string_view> versionFields(std::string_view version) {
    std::vector<std::string_view> fields;
    for (std::size_t dot = version.find('.'); dot != std::string_view::npos; dot = version.find('.')) {
        fields.push_back(version.substr(0, dot));
        version.remove_prefix(dot + 1);
    }
    fields.push_back(version);
    return fields;
}

bool isDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool versionNumber(std::string_view version, std::size_t position, std::uint16_t& number) {
    const std::vector<std::string_view> fields = versionFields(version);
    if (position >= fields.size() || !isDecimal(fields[position])) {
        return false;
    }
    const std::string_view field = fields[position];
    // from_chars alone would read 5 from "5a", hence the isDecimal() check before it. For "70000"
    // it reports a range error and leaves `number` as it was.
    return std::from_chars(field.data(), field.data() + field.size(), number).ec == std::errc();
}

} // namespace

void setBroker(const CmpiBroker& broker) {
    pluginBroker = broker.toCMPI();
}

CmpiBroker getBroker() {
    return CmpiBroker(pluginBroker);
}

std::string getHostName() {
    if (std::optional<std::string> name = Settings::hostName()) {
        return std::move(*name);
    }
    utsname system{};
    return uname(&system) == 0 ? system.nodename : "localhost";
}

CmpiObjectPath makePath(CmpiName nameSpace, CmpiName className, std::initializer_list<PathKey> keys) {
    CmpiObjectPath path = makeCmpiObjectPath(std::move(nameSpace), std::move(className));
    path.setHost(getHostName());
    for (const auto& [name, value] : keys) {
        path.addKey(name, value);
    }
    return path;
}

CmpiObjectPath getComputerSystemPath() {
    // The temporary string from getHostName() lives until this whole statement ends, so the view
    // of it in the Name key is still valid while makePath() adds the keys.
    return makePath(kNameSpace, kComputerSystemClassName,
                    {{"CreationClassName", kComputerSystemClassName}, {"Name", getHostName()}});
}

bool PerfmonEnabled() {
    return Settings::perfmon();
}

bool HeartBeatIndicationsEnabled() {
    return Settings::heartbeat();
}

bool TestIndicationsEnabled() {
    return Settings::testIndications();
}

void postStatus(const Logger& logger, const CmpiContext& /*context*/, const CmpiInstance& instance) {
    const CmpiName& className = instance.getClassName();
    try {
        const auto status =
            instance.getProperty("GroupOperationalStatus").asArray().getElementAt(0).as<std::uint16_t>();
        if (StatusBoard::post({className.str(), status}, logger)) {
            logger.info("Posted the status %u of %s", unsigned{status}, className.c_str());
        }
    } catch (const CmpiStatus& status) {
        logger.error("postStatus of %s failed: %s", className.c_str(), status.str().c_str());
    } catch (const std::exception& error) {
        logger.error("postStatus of %s failed: %s", className.c_str(), error.what());
    }
}

HealthState opstatusToHealthState(operationalStatus status) {
    switch (status) {
    case operationalStatus::OK:
        return HealthState::OK;
    case operationalStatus::Degraded:
        return HealthState::Degraded;
    case operationalStatus::Error:
        return HealthState::MajorFailure;
    default:
        return HealthState::Unknown;
    }
}

bool validateVersion(std::string_view version) {
    const std::vector<std::string_view> fields = versionFields(version);
    // Only the form is checked, not the size: "1.70000" passes, though stringVersionToMinor()
    // fails on it. "2" has too few fields, and "2." ends in an empty one.
    return fields.size() >= 2 && std::ranges::all_of(fields, isDecimal);
}

bool stringVersionToMajor(std::string_view version, std::uint16_t& number) {
    return versionNumber(version, 0, number);
}

bool stringVersionToMinor(std::string_view version, std::uint16_t& number) {
    return versionNumber(version, 1, number);
}

bool stringVersionToRevision(std::string_view version, std::uint16_t& number) {
    return versionNumber(version, 2, number);
}

} // namespace VKR::VKRUtil
