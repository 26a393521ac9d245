// The base server's worker, its alerts, and SendTestIndication.
#include "BaseServerFixture.h"

#include <chrono>

namespace VkrTest {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kIndicationClass = "VKR_BaseServerIndication";

// The events keep the order in which the run delivered them, and the tests compare that order too.
Value eventsOfOneRun(Host& host) {
    return valuesOf(performWork(host), "EventID");
}

// Needed after host.work(), where indications of other providers may be among the results.
Instances ofBaseServer(const Instances& indications) {
    return where(indications, "ProviderName", "VKRBaseServer");
}

// Gives the method's return value: 0 when the request is taken, 3 when another one is still
// waiting for the worker.
Value requestTest(Host& host, const std::string& argument) {
    return host.cm(kSystem, "SendTestIndication", {argument});
}

/// The alert that follows the start-up event on a server whose last start was like that.
Instance alertAfterStart(Fields lastStart) {
    // The fields must lead to exactly one alert, since the first of the two is the start-up event
    // 1. A shutdown cause together with POST errors would make three and fail the size check.
    Host host(Machine::bare().setComputerSystem(lastStart));
    host.subscribe();
    const Instances alerts = performWork(host);
    EXPECT_EQ(alerts.size(), 2U);
    return alerts.at(1);
}

// The trap's number becomes the last part of the first OID, so 6027 gives
// 1.3.6.1.4.1.47118.0.6027. The other two elements are empty strings here, but null in an alert
// without a trap.
Value trapOids(int trap) {
    return {"1.3.6.1.4.1.47118.0." + std::to_string(trap), "", ""};
}

const Value kNoTrapOids{"-1", nullptr, nullptr};

TEST(BaseServerWorker, KeepsItsEventsUntilSomeoneListensAndThenSendsEachOnce) {
    Host host(Machine::bare().setComputerSystem({{"ShutdownCause", 3}, {"PostErrOccurred", true}}));
    // The request is accepted although nobody listens yet; its event waits with the others.
    EXPECT_EQ(requestTest(host, "EventID:uint32=102"), 0);
    EXPECT_THAT(performWork(host), IsEmpty());

    host.subscribe();
    // The order is fixed: the start, the shutdown cause (3 gives 203), the POST errors, and the
    // requested test last, although it was requested before the first run.
    EXPECT_EQ(valuesOf(ofBaseServer(host.work()), "EventID"), Value({"1", "203", "202", "102"}));
    EXPECT_THAT(performWork(host), IsEmpty());

    // A new subscription is no new start: what was sent to the earlier one is not repeated.
    host.unsubscribe();
    host.subscribe();
    EXPECT_THAT(performWork(host), IsEmpty());
}

TEST(BaseServerCleanup, NeitherDeliversWithTheStoppingManagersContextNorWaitsForIt) {
    Host host(Machine::bare(), verbose());
    host.subscribe();
    // This run takes the start event out of the way, so that only the stop event 2 can come up in
    // finish().
    EXPECT_EQ(eventsOfOneRun(host), Value{"1"});
    // A steady clock, so that a change of the system time cannot distort the measured stop.
    const auto stop = std::chrono::steady_clock::now();
    EXPECT_THAT(host.finish().indications, IsEmpty());
    EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::seconds(10));
    // The log shows that event 2 did arise and was dropped on purpose; the empty list of
    // indications alone would not tell that from an event that never came up.
    EXPECT_THAT(host.log(), HasSubstr("VKR_BaseServerIndication event 2 not sent: the object manager is stopping"));
}

TEST(BaseServerWorker, RepeatsHeartbeatAndTestEventWhileSomeoneListens) {
    Host host(Machine::bare().setComputerSystem({{"ShutdownCause", 1}, {"PostErrOccurred", true}}),
              {.variables = {{"VKR_HEARTBEAT", "1"}, {"VKR_TEST_INDICATIONS", "1"}}});
    // Unlike the events about the start, heartbeats do not pile up while nobody listens: the next
    // run sends a single 100, not one for this run as well.
    EXPECT_THAT(performWork(host), IsEmpty());

    host.subscribe();
    requestTest(host, "EventID:uint32=101");
    // One 101 comes from the variable and one from the request. The next run has only one left,
    // because a request is used up when it is sent while the variable works in every run.
    EXPECT_EQ(eventsOfOneRun(host), Value({"1", "100", "200", "202", "101", "101"}));
    EXPECT_EQ(eventsOfOneRun(host), Value({"100", "101"}));

    host.unsubscribe();
    EXPECT_THAT(performWork(host), IsEmpty());
    // After the unsubscribe even the stop must bring no indication from the base server.
    EXPECT_THAT(ofBaseServer(host.finish().indications), IsEmpty());
}

TEST(BaseServerWorker, IsSilentAboutAnUnknownCauseAndCodesOfNoError) {
    // Cause 5 lies outside the causes 1 to 4 that have events. The error code 7 comes without
    // PostErrOccurred, and it is that flag, not the list of codes, that brings event 202.
    Host host(Machine::bare().setComputerSystem({{"ShutdownCause", 5}, {"PostErrorCodes", {7}}}));
    host.subscribe();
    EXPECT_EQ(eventsOfOneRun(host), Value{"1"});
}

TEST(BaseServerWorker, ReportsTheLastStartOfASystemThatBecomesReadableLater) {
    Host host(Machine::bare().set({{"ComputerSystem", kAbsent}, {"SystemFirmware", kAbsent}}));
    host.subscribe();
    // The start event does not depend on a readable system, so it goes out at once, while the
    // report on the last start stays open.
    EXPECT_EQ(eventsOfOneRun(host), Value{"1"});

    // The report is made up for as soon as the system can be read, here as 201 for cause 2. It
    // comes without a second start event, and the run after it is empty.
    host.save(Machine::bare().setComputerSystem({{"ShutdownCause", 2}}));
    EXPECT_EQ(eventsOfOneRun(host), Value{"201"});
    EXPECT_THAT(performWork(host), IsEmpty());
}

TEST(BaseServerAlert, OfPostErrorsCarriesItsWholeTable) {
    // Three codes meet two messages, so the third row has to be filled with an empty text. The
    // "%s" must arrive unchanged, which fails if a message is ever used as a format string.
    const Instance alert = alertAfterStart({{"PostErrOccurred", true},
                                            {"PostErrorCodes", {65, 255, 0}},
                                            {"PostErrorMessages", {"Memory error", "Fan %s missing"}}});
    EXPECT_EQ(classOf(alert.path), kIndicationClass);
    const char* code = "POST Error Code";
    const char* text = "POST Error String";
    // Each code adds two entries to the three parallel arrays, first the number with type 3, then
    // its text with type 1. Three codes therefore make six entries, and a code without a message
    // still adds both.
    EXPECT_THAT(alert, PropertiesAre({
                           {"IndicationIdentifier", "string", anyValue()},
                           {"IndicationTime", "datetime", anyValue()},
                           {"PerceivedSeverity", "uint16", 4},
                           {"SystemName", "string", kHostName},
                           {"Description", "string", anyValue()},
                           {"AlertingManagedElement", "string", ""},
                           {"AlertingElementFormat", "uint16", 2},
                           {"EventID", "string", "202"},
                           {"AlertType", "uint16", 5},
                           {"ProviderName", "string", "VKRBaseServer"},
                           {"RecommendedActions", "string[]", anyValue()},
                           {"SystemCreationClassName", "string", "VKR_ComputerSystem"},
                           {"Summary", "string", "Errors in the power-on self-test"},
                           {"EventCategory", "uint16", 3},
                           {"ProbableCause", "uint16", 16},
                           {"ProbableCauseDescription", "string", "Power-on self-test errors"},
                           {"NetworkAddresses", "string[]", anyValue()},
                           {"VariableNames", "string[]", {code, text, code, text, code, text}},
                           {"VariableTypes", "uint16[]", {3, 1, 3, 1, 3, 1}},
                           {"VariableValues", "string[]", {"65", "Memory error", "255", "Fan %s missing", "0", ""}},
                           {"TrapID", "sint32", 6027},
                           {"sysName", "string", kHostName},
                           {"zbtHoTrapFlags", "sint32", 8},
                           {"IndicationOIDs", "string[]", trapOids(6027)},
                       }));
}

// The codes decide how many rows there are. A message without a code adds none, and with no rows
// the three arrays are absent rather than empty.
TEST(BaseServerAlert, OfPostErrorsWithoutCodesHasTheTrapButNoVariables) {
    EXPECT_THAT(
        alertAfterStart({{"PostErrOccurred", true}, {"PostErrorMessages", {"stray"}}}),
        HasValues(
            {{"TrapID", 6027}, {"VariableNames", kAbsent}, {"VariableTypes", kAbsent}, {"VariableValues", kAbsent}}));
}

TEST(BaseServerAlert, OfAShutdownGivesTheCauseAsANumberAndClaimsNoMore) {
    // A trap of 0 marks a cause for which no trap is expected.
    const struct {
        int cause;
        int trap;
        const char* event;
    } cases[] = {{1, 6025, "200"}, {2, 6026, "201"}, {3, 0, "203"}, {4, 0, "204"}};
    for (const auto& [cause, trap, event] : cases) {
        SCOPED_TRACE(event);
        const std::string number = std::to_string(cause);
        const Instance alert = alertAfterStart({{"ShutdownCause", cause}});
        EXPECT_THAT(alert,
                    HasValues({{"EventID", event},
                               {"Summary", "Server restarted and reported shutdown cause " + number},
                               {"Description", "The server is running again. At its start it reported shutdown "
                                               "cause " +
                                                   number + "; what that cause stands for is not known here."},
                               {"RecommendedActions",
                                {"Find out why the server shut down, in the logs of its management processor and its "
                                 "operating system."}},
                               {"PerceivedSeverity", 5},
                               {"AlertType", 1},
                               {"EventCategory", 3},
                               {"ProbableCause", 0},
                               {"ProbableCauseDescription", "Shutdown cause " + number},
                               {"VariableNames", kAbsent}}));
        // Without a trap the three trap properties are absent, but IndicationOIDs is still there
        // and holds "-1" and two nulls.
        EXPECT_THAT(alert, trap != 0 ? HasValues({{"TrapID", trap},
                                                  {"sysName", kHostName},
                                                  {"zbtHoTrapFlags", 8},
                                                  {"IndicationOIDs", trapOids(trap)}})
                                     : HasValues({{"TrapID", kAbsent},
                                                  {"sysName", kAbsent},
                                                  {"zbtHoTrapFlags", kAbsent},
                                                  {"IndicationOIDs", kNoTrapOids}}));
    }
}

TEST(BaseServerAlert, AboutTheProviderEndsItsSummaryWithItsNumber) {
    Host host(Machine::bare(), {.variables = {{"VKR_HEARTBEAT", "1"}}});
    host.subscribe();
    Instances alerts;
    // The first run delivers three alerts, namely start, heartbeat and test, and each later run a
    // heartbeat and a test: 3 + 2 + 2 = 7.
    for (const char* id : {"101", "102", "103"}) {
        requestTest(host, std::string("EventID:uint32=") + id);
        std::ranges::copy(performWork(host), std::back_inserter(alerts));
    }

    // One counter serves all kinds of event. The second heartbeat is therefore number 4 and not 2.
    EXPECT_EQ(
        valuesOf(alerts, "Summary"),
        Value({"Management providers started 1", "Base server heartbeat 2", "Informational test event 3",
               "Base server heartbeat 4", "Warning test event 5", "Base server heartbeat 6", "Critical test event 7"}));
    EXPECT_THAT(alerts, testing::Each(HasValues({{"AlertingManagedElement", ""},
                                                 {"AlertingElementFormat", 2},
                                                 {"TrapID", kAbsent},
                                                 {"IndicationOIDs", kNoTrapOids}})));
}

TEST(SendTestIndication, HoldsOneRequestAtATime) {
    Host host(Machine::bare());
    host.subscribe();
    // Sends the start event first, so that the runs below show nothing but the requested tests.
    performWork(host);

    EXPECT_EQ(requestTest(host, "EventID:uint32=102"), 0);
    // The refused request must not replace the waiting one: the next run sends 102 and no 103.
    EXPECT_EQ(requestTest(host, "EventID:uint32=103"), 3);
    EXPECT_EQ(eventsOfOneRun(host), Value{"102"});
    // The run has freed the place again. The argument is also accepted under its other name,
    // TestIndicationID.
    EXPECT_EQ(requestTest(host, "TestIndicationID:uint32=103"), 0);
    EXPECT_EQ(eventsOfOneRun(host), Value{"103"});
}

TEST(SendTestIndication, RejectsBadArgumentsAndQueuesNothing) {
    // The text names EventID even when the value came as TestIndicationID, as in the last case.
    const std::string badValue = "Invalid value for EventID parameter in SendTestEvent()";
    // Valid values are 101 to 103, so 100 and 104 test both edges. 65637 is 65536 + 101 and would
    // pass as 101 if it were cut to 16 bits before the check. An empty message stands for a wrong
    // number of arguments, where only the log gives the reason.
    const std::pair<Words, std::string> cases[] = {
        {{}, ""},
        {{"EventID:uint32=101", "TestIndicationID:uint32=101"}, ""},
        {{"Other:uint32=101"}, "TestIndicationID parameter not found in SendTestEvent()"},
        {{"EventID:uint16=101"}, "Invalid type for EventID parameter in SendTestEvent()"},
        {{"TestIndicationID:string=101"}, "Invalid type for TestIndicationID parameter in SendTestEvent()"},
        {{"EventID:uint32=100"}, badValue},
        {{"EventID:uint32=104"}, badValue},
        {{"EventID:uint32=65637"}, badValue},
        {{"EventID:uint32=4294967295"}, badValue},
        {{"TestIndicationID:uint32=0"}, badValue},
    };
    Host host(Machine::bare());
    host.subscribe();
    for (const auto& [arguments, message] : cases) {
        // Remembers the end of the log, so that a line from an earlier case cannot satisfy this
        // one.
        const std::size_t logged = host.log().size();
        const Reply reply = callSystem(host, "SendTestIndication", arguments);
        EXPECT_EQ(reply.status, 4);
        EXPECT_EQ(reply.message, message);
        const std::string line = message.empty() ? "Incorrect number of arguments in SendTestEvent()" : message;
        EXPECT_THAT(host.log().substr(logged), HasSubstr("error: VKRBaseServer: " + line + '\n'));
    }
    // Only the start event is sent, so none of the ten rejected calls left a request behind.
    EXPECT_EQ(eventsOfOneRun(host), Value{"1"});
}

} // namespace
} // namespace VkrTest
