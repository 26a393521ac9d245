/*
 * Translates RAID levels into redundancy figures and a yes or no on single points of failure.
 */
#include "FaultTolerance.h"

namespace VKR {

using Level = VorplexArrayLogicalToleranceEnum;

std::optional<Redundancy> getRedundancy(Level tolerance) {
    switch (tolerance) {
    case Level::RAID0:
        return Redundancy{.data = 1, .package = 0};
    case Level::RAID1:
    case Level::RAID10:
    case Level::RAID1E:
        return Redundancy{.data = 2, .package = 1};
    case Level::RAID4:
    case Level::RAID5:
        return Redundancy{.data = 1, .package = 1};
    case Level::RAID6:
    case Level::RAID50:
    case Level::RAID60:
        return Redundancy{.data = 1, .package = 2};
    }
    // Reached by any level without a case, so callers must check the optional before using it.
    return std::nullopt;
}

bool hasNoSinglePointOfFailure(Level tolerance) {
    // Compares by enumerator order, so RAID0 must stay below the redundant levels.
    return tolerance > Level::RAID0;
}

} // namespace VKR
