// The form of the indication database's tables. docs/events.md shows them with their traps.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VKR {

// The values of CIM_AlertIndication's PerceivedSeverity, AlertType and ProbableCause that our events use.
enum class Severity { Information = 2, Warning = 3, Minor = 4, Major = 5, Critical = 6 };
enum class AlertType : std::uint16_t {
    Other = 1,
    Communications = 2,
    Device = 5,
    Environmental = 6,
    ModelChange = 7,
    Security = 8,
};
enum class ProbableCause : std::uint16_t {
    Unknown = 0,
    Other = 1,
    AdapterError = 2,
    ConfigurationError = 8,
    EquipmentMalfunction = 16,
    PowerProblem = 36,
    TemperatureUnacceptable = 51,
    ThresholdCrossed = 52,
    PreviousAlertCleared = 59,
    BatteryFailure = 93,
    FanFailure = 94,
    DiskFailure = 97,
};

/// The values of our own EventCategory.
enum class EventCategory : std::uint16_t {
    Other = 1,
    Provider = 2,
    System = 3,
    Storage = 4,
    ManagementProcessor = 5,
    Power = 6,
    Cooling = 7,
    Security = 8,
};

struct Event {
    int id;
    Severity severity;
    AlertType alertType;
    EventCategory category;
    ProbableCause probableCause;
    const char* probableCauseDescription;
    const char* summary;
    /// What happened.
    const char* description;
    /// What the administrator should do.
    const char* action;
    const char* otherCategory = "";
};

inline constexpr const char* kNoAction = "No action is needed.";

struct EventTable {
    std::string_view indicationClass;
    const char* providerName;
    std::span<const Event> events;
};

std::span<const EventTable> storageEventTables();
std::span<const EventTable> baseServerEventTables();
std::span<const EventTable> managementProcessorEventTables();

} // namespace VKR
