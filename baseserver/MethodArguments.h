// The arguments of the base server's methods. A bad one is logged and throws CMPI_RC_ERR_INVALID_PARAMETER.
#pragma once

#include "BaseServerIndication.h"
#include "CmpiTypes.h"
#include "Logger.h"

#include <cstdint>
#include <string>

namespace VKR {

struct PostedStatus {
    /// One of the classes that post statuses, spelt as that class is.
    std::string className;
    std::uint16_t status;
};

PostedStatus readPostStatusArguments(const Logger& logger, const CmpiArgs& args);

/// The test event that the one argument, EventID or TestIndicationID, asks for.
BaseServerEvent readSendTestIndicationArguments(const Logger& logger, const CmpiArgs& args);

} // namespace VKR
