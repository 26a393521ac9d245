// The status of a drive or a logical drive as it is published: a general status and, for some, one that says more.
#pragma once

#include "CmpiTypes.h"
#include "OperationalStatus.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VKR {

struct StatusReport {
    /// The second element of both arrays. Its code is from CIM's vendor range.
    struct Detail {
        std::uint16_t code;
        std::string text;
    };

    HealthState health;
    operationalStatus status;
    const char* text;
    std::optional<Detail> detail{};
};

/// HealthState, OperationalStatus and StatusDescriptions.
void addStatusReport(CmpiInstance& instance, const StatusReport& report);
void addExtentStatus(CmpiInstance& instance, bool rebuilding);

} // namespace VKR
