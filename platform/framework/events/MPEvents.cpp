/*
 * Holds the alerts about management processors as constant data and hands them out as one table
 * with its indication class and provider name. Events 2, 3 and 4 report a status of OK, degraded
 * and error, with the severities Information, Warning and Major; the rest stand for single
 * happenings and the heartbeat. Event 1 alone has the category Other and names its own in
 * otherCategory, the last field, which is empty in the others. Fields are set by position, and as
 * the texts share one type, two swapped ones would still compile.
 */
#include "EventTable.h"

#include <array>

namespace VKR {
namespace {

// The sender appends the old and the new status to the descriptions of events 2 to 4, and the indication's number to
// the summary of event 100; hence their last blank.
constexpr std::array kEvents{
    Event{1, Severity::Information, AlertType::ModelChange, EventCategory::Other, ProbableCause::Other,
          "Filtering policy changed", "Management processor status filter changed",
          "A management processor was included in, or excluded from, the status of the management processors.",
          "If the change was not intended, set Included of VKR_MPMemberOfCollection back.",
          "State propagation filtering policy"},
    Event{2, Severity::Information, AlertType::Device, EventCategory::ManagementProcessor,
          ProbableCause::PreviousAlertCleared, "Status returned to OK", "Management processor status is OK",
          "No management processor that counts toward the status reports a problem any more. ", kNoAction},
    Event{3, Severity::Warning, AlertType::Communications, EventCategory::ManagementProcessor, ProbableCause::Other,
          "Network port disconnected", "Management processor status is degraded",
          "The network port of a management processor is disconnected. ",
          "Check the management processor's network cable and the switch port that it leads to."},
    Event{4, Severity::Major, AlertType::Device, EventCategory::ManagementProcessor, ProbableCause::AdapterError,
          "Network port failed", "Management processor status is error",
          "The network port of a management processor has failed. ",
          "Reset the management processor. If the failure stays, have it replaced."},
    Event{5, Severity::Warning, AlertType::Security, EventCategory::Security, ProbableCause::ThresholdCrossed,
          "Too many failed logins", "Unauthorized login attempts on a management processor",
          "The number of failed logins on a management processor has exceeded its threshold.",
          "Find the source of the attempts in the management processor's log, and block it if it is not one of yours."},
    Event{6, Severity::Major, AlertType::Device, EventCategory::ManagementProcessor,
          ProbableCause::EquipmentMalfunction, "Self-test error", "Management processor self-test failed",
          "The self-test of a management processor reported an error. The property varbind3 holds its code.",
          "Reset the management processor and update its firmware. If the error stays, have it replaced."},
    Event{7, Severity::Major, AlertType::Communications, EventCategory::ManagementProcessor,
          ProbableCause::EquipmentMalfunction, "Interface error", "Management processor interface error",
          "The interface between the server and a management processor keeps reporting an error.",
          "Reset the management processor. If the error stays, take the server off power and start it again."},
    Event{100, Severity::Information, AlertType::Other, EventCategory::Provider, ProbableCause::Other, "Heartbeat",
          "Management processor heartbeat ", "The management-processor provider is running and can send alerts.",
          kNoAction},
};

// kEvents and kTables also exist in the tables of the other providers. The unnamed namespace keeps
// them apart, so these names must stay inside it.
constexpr std::array kTables{EventTable{"VKR_MPIndication", "VKRMPLite", kEvents}};

} // namespace

// This is the way to the events from outside. The result refers to constants that live as long as
// the program, so it costs no copy, may be kept, and is never empty.
std::span<const EventTable> managementProcessorEventTables() {
    return kTables;
}

} // namespace VKR
