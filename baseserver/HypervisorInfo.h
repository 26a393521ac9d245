// What the hypervisor's own provider tells about the running system.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"

#include <ctime>
#include <optional>
#include <string>

namespace VKR {

struct HypervisorInfo {
    std::string caption;
    /// Unchecked text.
    std::string lastStartTime;

    /// Nothing unless lastStartTime is a CIM point in time.
    std::optional<std::time_t> lastBootUpTime() const;
};

/// Asks the broker. Both texts are empty on a host that has no such identity, or does not answer.
HypervisorInfo readHypervisorIdentity(const Logger& logger, const CmpiContext& context);

} // namespace VKR
