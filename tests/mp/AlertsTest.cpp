// What the management processors' worker notices, and the alerts that it sends.
#include "Processors.h"

namespace VkrTest {
namespace {

using namespace testing;

// An alert that carries no trap still publishes four OIDs: "-1" in the first place and null in the
// others. A trap without a variable looks different, with "-1" in the last place and empty strings
// between.
const Value kNoTrapOids{"-1", nullptr, nullptr, nullptr};

// Every test here starts from two processors with working NICs, a subscription and one finished
// round of work. That first round takes in the initial statuses, so whatever a test changes
// afterwards counts as a change from OK.
class MPAlerts : public Test {
protected:
    MPAlerts() {
        _host.subscribe();
        EXPECT_THAT(alertsOfWork(_host), IsEmpty());
    }

    // Only the second processor changes, so the first keeps a working NIC and any worse group
    // status comes from the second. The machine has to be saved before the work runs, because the
    // host reads what was saved.
    Instances workAfter(Fields change) {
        _host.save(_machine.setManagementProcessor(2, change));
        return alertsOfWork(_host);
    }

    // Gives the event IDs in the order in which the alerts were sent. An empty Value means that
    // the round sent none.
    Value eventsAfter(Fields change) { return valuesOf(workAfter(change), "EventID"); }

    // Has to stay declared before _host, whose initializer reads it; members are initialized in
    // the order of their declaration.
    Machine _machine = withNics({kNicOK, kNicOK});
    Host _host{_machine};
};

TEST_F(MPAlerts, AFailedNicReachesTheCollectionAnAlertAndTheComputerSystem) {
    const Instance alert = only(workAfter({{"NicStatus", kNicFailed}}));
    EXPECT_EQ(classOf(alert.path), "VKR_MPIndication");
    EXPECT_THAT(alert, PropertiesAre({
                           {"IndicationIdentifier", "string", anyValue()},
                           {"IndicationTime", "datetime", anyValue()},
                           {"PerceivedSeverity", "uint16", 5},
                           {"SystemName", "string", kHostName},
                           {"AlertingManagedElement", "string", kView},
                           {"AlertingElementFormat", "uint16", 2},
                           {"Description", "string", anyValue()},
                           {"EventID", "string", "4"},
                           {"AlertType", "uint16", anyValue()},
                           {"ProviderName", "string", "VKRMPLite"},
                           {"RecommendedActions", "string[]", anyValue()},
                           {"SystemCreationClassName", "string", "VKR_ComputerSystem"},
                           {"Summary", "string", anyValue()},
                           {"EventCategory", "uint16", anyValue()},
                           {"ProbableCause", "uint16", anyValue()},
                           {"ProbableCauseDescription", "string", anyValue()},
                           {"NetworkAddresses", "string[]", anyValue()},
                           {"IndicationOIDs", "string[]", kNoTrapOids},
                       }));
    // The numbers are those of the whole collection: 2 while both NICs worked, 6 once one of them
    // failed.
    EXPECT_THAT(alert["Description"].text(), EndsWith("(Collection status changed from 2 to 6)"));
    EXPECT_EQ(groupStatus(_host), 6);
    EXPECT_EQ(_host.gi(kSystem)["OperationalStatus"].elements().at(0), 6);
    // The NIC is still failed, but a status that stays the same is not told again.
    EXPECT_EQ(eventsOfWork(_host), Value());

    // The event follows the new status: 4 for failed, 3 for disconnected, 2 for the return to OK.
    // A change to NIC status 0 sends nothing.
    EXPECT_EQ(eventsAfter({{"NicStatus", kNicDisconnected}}), Value{"3"});
    EXPECT_EQ(eventsAfter({{"NicStatus", kNicOK}}), Value{"2"});
    EXPECT_EQ(_host.gi(kSystem)["OperationalStatus"].elements().at(0), 2);
    EXPECT_EQ(eventsAfter({{"NicStatus", 0}}), Value());
}

TEST_F(MPAlerts, ARequestThatSeesTheChangeFirstDoesNotSwallowItsAlert) {
    _host.save(_machine.setManagementProcessor(1, {{"NicStatus", kNicFailed}}));
    // Saving alone leaves the group status at 2. Getting the collection recomputes it to 6, before
    // any work has run. The next work must still see a change from 2 to 6, so the status it
    // compares with must not be overwritten by a request.
    EXPECT_EQ(groupStatus(_host), 2);
    EXPECT_EQ(_host.gi(kCollection)["GroupOperationalStatus"], Value{6});
    EXPECT_EQ(eventsOfWork(_host), Value{"4"});
}

TEST_F(MPAlerts, WhileDisabledAStatusChangePassesButAConditionAndASwitchWait) {
    _host.unsubscribe();
    // The first processor is the one switched off, so the second still counts and its failed NIC
    // can bring the group to 6.
    _host.mi(memberPath(1), {"Included:boolean=false"});
    EXPECT_EQ(eventsAfter({{"NicStatus", kNicFailed}, {"MPSelfTestError", 1}}), Value());
    EXPECT_EQ(groupStatus(_host), 6);
    _host.subscribe();
    // Event 6 is the self-test error and 1 the changed Included switch; both waited for the
    // subscription. The NIC failure would have been event 4, but the round without a subscription
    // already took it in as the current status.
    EXPECT_EQ(eventsOfWork(_host), Value({"6", "1"}));
    EXPECT_EQ(eventsOfWork(_host), Value());
}

TEST_F(MPAlerts, ConditionsAreToldOnEachRise) {
    const char* exceeded = "MPHackerAttemptThresholdExceeded";
    // The self-test error going from 4 to 8 is no new rise, and clearing a condition is silent.
    // The second round shows that clearing also arms the condition again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(eventsAfter({{exceeded, true}, {"MPSelfTestError", 4}}), Value({"5", "6"}));
        EXPECT_EQ(eventsAfter({{"MPSelfTestError", 8}}), Value());
        EXPECT_EQ(eventsAfter({{exceeded, false}, {"MPSelfTestError", 0}}), Value());
    }
}

TEST_F(MPAlerts, AnInterfaceErrorIsToldOnceWhenItLastsTwoReadings) {
    // Each digit is one round of work. The single 1 at the start is dropped by the 0 after it. The
    // fourth and ninth readings are the second 1 in a row, so they tell event 7, and the 1s that
    // follow stay silent until a 0 has come between.
    const std::string readings = "1011110111";
    std::string told;
    for (const char reading : readings) {
        // The comparison is with the whole list of events, so a 7 accompanied by another event
        // would also show as '-'.
        told += eventsAfter({{"MPInterfaceError", reading == '1'}}) == Value{"7"} ? '7' : '-';
    }
    EXPECT_EQ(told, "---7----7-");
}

TEST_F(MPAlerts, ConditionsCarryTheirTraps) {
    const auto trapData = [](const Instance& alert) {
        EXPECT_THAT(alert, HasValues({{"AlertingManagedElement", ""}, {"AlertingElementFormat", 2}}));
        // Keeps the properties from TrapID to the end, which relies on the trap data following all
        // the others. Without a TrapID nothing is left, and the match with isTrap fails.
        const auto first = std::ranges::find(alert.properties, "TrapID", &Property::name);
        return Instance{alert.path, {first, alert.properties.end()}};
    };
    // Builds the expected trap data. The first OID ends in the trap number, such as .0.9003, and
    // the last one names the variable. With kAbsent there must be no varbind3 at all.
    const auto isTrap = [](int trap, const Value& variable, const char* oid) {
        std::vector<Property> data{
            {"TrapID", "sint32", trap}, {"zbtHoTrapFlags", "sint32", 8}, {"sysName", "string", kHostName}};
        if (variable != kAbsent) {
            data.push_back({"varbind3", "sint32", variable});
        }
        data.push_back({"IndicationOIDs", "string[]", {"1.3.6.1.4.1.47118.0." + std::to_string(trap), "", "", oid}});
        return PropertiesAre(data);
    };
    EXPECT_THAT(trapData(only(workAfter({{"MPHackerAttemptThresholdExceeded", true}}))),
                isTrap(9003, 3, "1.3.6.1.4.1.47118.9.2.2.14"));
    // 70000 does not fit into 16 bits, so the variable has to be carried as a full sint32. The
    // interface error is set here too, but its first reading sends nothing, which leaves a single
    // alert.
    EXPECT_THAT(trapData(only(workAfter({{"MPSelfTestError", 70000}, {"MPInterfaceError", true}}))),
                isTrap(9005, 70000, "1.3.6.1.4.1.47118.9.2.2.9"));
    // Nothing was changed in between: this is the second reading of the interface error, and the
    // self-test error is not repeated.
    EXPECT_THAT(trapData(only(alertsOfWork(_host))), isTrap(9006, kAbsent, "-1"));
}

TEST(MPStart, EveryProcessorReportsTheConditionsThatItStartsWith) {
    Machine machine = Machine::bare();
    machine.addManagementProcessor({{"MPSelfTestError", 11}, {"NicStatus", kNicFailed}})
        .addManagementProcessor({{"MPSelfTestError", 22}, {"MPInterfaceError", true}})
        .addManagementProcessor({{"MPHackerAttemptThresholdExceeded", true}, {"MPHackerAttemptThreshold", 33}});
    // A round without a subscription must use nothing up. The conditions are still told
    // afterwards, and that round does not count as the first of the two readings that the
    // interface error needs.
    for (const bool workedUnsubscribed : {false, true}) {
        Host host(machine);
        if (workedUnsubscribed) {
            EXPECT_EQ(eventsOfWork(host), Value());
        }
        host.subscribe();
        // The first status, bad as it is, is no change.
        const Instances alerts = alertsOfWork(host);
        // The order is that of the processors, not of the event numbers.
        EXPECT_EQ(valuesOf(alerts, "EventID"), Value({"6", "6", "5"}));
        // Each alert carries the value of its own processor: the self-test codes 11 and 22, and
        // for the exceeded threshold the threshold itself, 33.
        EXPECT_EQ(valuesOf(alerts, "varbind3"), Value({11, 22, 33}));
        EXPECT_EQ(eventsOfWork(host), Value{"7"});
        EXPECT_EQ(eventsOfWork(host), Value());
    }
}

TEST(MPStart, TheHeartbeatIsNumberedAndSentAlsoWithoutASubscription) {
    Host host(withNics({kNicOK}), {.variables = {{"VKR_HEARTBEAT", "1"}}});
    // The object manager refuses it then, as OpenPegasus does.
    EXPECT_THAT(alertsOfWork(host), IsEmpty());
    EXPECT_THAT(host.log(), HasSubstr("VKR_MPIndication failed: indications of VKRMPLite are not enabled"));

    host.subscribe();
    // The refused heartbeat has used up number 1, so the first one delivered ends in 2.
    for (const char* number : {" 2", " 3"}) {
        const Instance beat = only(alertsOfWork(host));
        EXPECT_THAT(beat, HasValues({{"EventID", "100"},
                                     {"AlertingManagedElement", kAbsent},
                                     {"AlertingElementFormat", kAbsent},
                                     {"IndicationOIDs", kNoTrapOids}}));
        EXPECT_THAT(beat["Summary"].text(), EndsWith(number));
    }
}

} // namespace
} // namespace VkrTest
