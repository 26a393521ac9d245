/*
 * Holds the base server's alerts as constant data and hands them out as one table, which ties them
 * to an indication class and a provider name. Two helpers build the test and the shutdown events,
 * which differ among themselves only in a few fields; the other events are written out in full.
 * Everything is built at compile time and never changes, so threads can read it without a lock.
 */
#include "EventTable.h"

#include <array>

namespace VKR {
namespace {

// The fields are set by position, in the order in which Event declares them. The last four here
// are all C strings, so two of them swapped would still compile. otherCategory is not given and
// stays empty.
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

// Nothing tells what the server's shutdown causes stand for, so their events give the number and claim no cause.
constexpr Event shutdownEvent(int id, const char* summary, const char* description, const char* cause) {
    // The id does not follow from the cause's number, because 202 lies between them: causes 1 and
    // 2 are events 200 and 201, but causes 3 and 4 are events 203 and 204.
    return {id,
            Severity::Major,
            AlertType::Other,
            EventCategory::System,
            ProbableCause::Unknown,
            cause,
            summary,
            description,
            "Find out why the server shut down, in the logs of its management processor and its operating system."};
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
    shutdownEvent(200, "Server restarted and reported shutdown cause 1",
                  "The server is running again. At its start it reported shutdown cause 1; what that cause stands "
                  "for is not known here.",
                  "Shutdown cause 1"),
    shutdownEvent(201, "Server restarted and reported shutdown cause 2",
                  "The server is running again. At its start it reported shutdown cause 2; what that cause stands "
                  "for is not known here.",
                  "Shutdown cause 2"),
    Event{202, Severity::Minor, AlertType::Device, EventCategory::System, ProbableCause::EquipmentMalfunction,
          "Power-on self-test errors", "Errors in the power-on self-test",
          "The server's power-on self-test reported errors at the last start. The variables list them.",
          "Look each error code up in the server's manual, and repair or replace the part that it names."},
    shutdownEvent(203, "Server restarted and reported shutdown cause 3",
                  "The server is running again. At its start it reported shutdown cause 3; what that cause stands "
                  "for is not known here.",
                  "Shutdown cause 3"),
    shutdownEvent(204, "Server restarted and reported shutdown cause 4",
                  "The server is running again. At its start it reported shutdown cause 4; what that cause stands "
                  "for is not known here.",
                  "Shutdown cause 4"),
};

// The table keeps a span of kEvents, not a copy. The array's size is deduced from its entries, so
// an added event needs no count changed, but each entry must be of type Event for the deduction to
// work.
constexpr std::array kTables{EventTable{"VKR_BaseServerIndication", "VKRBaseServer", kEvents}};

} // namespace

// The span points at static storage, so callers may keep it for as long as the program runs.
std::span<const EventTable> baseServerEventTables() {
    return kTables;
}

} // namespace VKR
