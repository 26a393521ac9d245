#include "EventTable.h"

#include <array>

namespace VKR {
namespace {

constexpr Event testEvent(int id, Severity severity, const char* summary) {
    return {id,
            severity,
            AlertType::Other,
            EventCategory::Provider,
            ProbableCause::Other,
            "Test",
            summary,
            "This is a test event. It shows that alerts from this server arrive; nothing is wrong.",
            kNoAction};
}

// The summaries of events 1 to 103 end in a blank, because the sender appends the indication's number.
constexpr std::array kEvents{
    Event{1, Severity::Information, AlertType::Other, EventCategory::Provider, ProbableCause::Other,
          "Providers started", "Management providers started ",
          "The management providers have started and are watching this server.", kNoAction},
    Event{2, Severity::Information, AlertType::Other, EventCategory::Provider, ProbableCause::Other,
          "Providers stopped", "Management providers stopped ",
          "The management providers are stopping. This server sends no alerts until they start again.",
          "If the stop was not planned, start the server's CIM object manager again."},
    Event{100, Severity::Information, AlertType::Other, EventCategory::Provider, ProbableCause::Other, "Heartbeat",
          "Base server heartbeat ", "The base-server provider is running and can send alerts.", kNoAction},
    testEvent(101, Severity::Information, "Informational test event "),
    testEvent(102, Severity::Warning, "Warning test event "),
    testEvent(103, Severity::Critical, "Critical test event "),
    Event{200, Severity::Major, AlertType::Processing, EventCategory::System, ProbableCause::Other, "Watchdog timeout",
          "Server restarted by its watchdog",
          "The server is running again. Its watchdog had reset it, because the operating system stopped responding.",
          "Check the operating system's logs for what made it stop."},
    Event{201, Severity::Major, AlertType::Environmental, EventCategory::Cooling,
          ProbableCause::TemperatureUnacceptable, "Overheating", "Server restarted after overheating",
          "The server is running again. It had shut down because it was too hot.",
          "Check the room's temperature, the server's fans and that nothing blocks the airflow."},
    Event{202, Severity::Minor, AlertType::Device, EventCategory::System, ProbableCause::EquipmentMalfunction,
          "Power-on self-test errors", "Errors in the power-on self-test",
          "The server's power-on self-test reported errors at the last start. The variables list them.",
          "Look each error code up in the server's manual, and repair or replace the part that it names."},
    Event{203, Severity::Major, AlertType::Environmental, EventCategory::Power, ProbableCause::PowerProblem,
          "Power loss", "Server restarted after a power loss",
          "The server is running again. It had gone down because it lost power.",
          "Check the server's power supplies, their cables and the power source."},
    Event{204, Severity::Major, AlertType::Device, EventCategory::Cooling, ProbableCause::FanFailure, "Fan failure",
          "Server restarted after a fan failure", "The server is running again. It had shut down because a fan failed.",
          "Check the server's fans, and replace any that has failed."},
};

constexpr std::array kTables{EventTable{"VKR_BaseServerIndication", "VKRBaseServer", kEvents}};

} // namespace

std::span<const EventTable> baseServerEventTables() {
    return kTables;
}

} // namespace VKR
