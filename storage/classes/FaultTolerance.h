// What a logical drive's RAID level means in CIM's terms of redundancy.
#pragma once

#include "VorplexArrayLogicalDisk.h"

#include <cstdint>
#include <optional>

namespace VKR {

struct Redundancy {
    /// The number of complete copies of the data.
    std::uint16_t data;
    /// The number of drives that may fail.
    std::uint16_t package;
};

/// Nothing for a level that is not known.
std::optional<Redundancy> getRedundancy(VorplexArrayLogicalToleranceEnum tolerance);
bool hasNoSinglePointOfFailure(VorplexArrayLogicalToleranceEnum tolerance);

} // namespace VKR
