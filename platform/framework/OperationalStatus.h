// CIM's two status scales, and the rule for the worse of two statuses.
#pragma once

#include <cstdint>
#include <string>

namespace VKR {

/// Any other number is a status too.
enum class operationalStatus : std::uint16_t {
    Unknown = 0,
    Other = 1,
    OK = 2,
    Degraded = 3,
    Stressed = 4,
    PredictiveFailure = 5,
    Error = 6,
    NonRecoverableError = 7,
    Starting = 8,
    Stopping = 9,
    Stopped = 10,
    InService = 11,
    NoContact = 12,
    LostCommunication = 13,
    Aborted = 14,
    Dormant = 15,
    SupportingEntityInError = 16,
    Completed = 17,
    PowerMode = 18,
};

enum class HealthState : std::uint16_t {
    Unknown = 0,
    OK = 5,
    Degraded = 10,
    MajorFailure = 20,
    CriticalFailure = 25,
};

constexpr operationalStatus opstatusFromUint16(std::uint16_t value) {
    return static_cast<operationalStatus>(value);
}

/// CIM's word for the status; "Unknown" for a number without one.
std::string opstatusToString(operationalStatus status);

/// From best to worst: OK, any status not named here, Degraded, Stopped, Error, NonRecoverableError. Of two that are
/// equally bad the current one stays.
operationalStatus updateWorst(operationalStatus current, operationalStatus next);

} // namespace VKR
