// The arguments of the base server's methods. A bad one is logged and throws CMPI_RC_ERR_INVALID_PARAMETER.
#pragma once

#include "BaseServerIndication.h"
#include "CmpiTypes.h"
#include "Logger.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace VKR {

/// The classes whose statuses make up the server's: those that the other two providers post.
inline constexpr std::array<std::string_view, 2> kPostingClasses{"VKR_MPCollection", "VKR_VXStorageSpecificCollection"};

struct PostedStatus {
    /// One of the classes that post statuses, spelt as that class is.
    std::string className;
    std::uint16_t status;
};

PostedStatus readPostStatusArguments(const Logger& logger, const CmpiArgs& args);

/// The test event that the one argument, EventID or TestIndicationID, asks for.
BaseServerEvent readSendTestIndicationArguments(const Logger& logger, const CmpiArgs& args);

} // namespace VKR
