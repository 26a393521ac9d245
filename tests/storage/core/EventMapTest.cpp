// Which event and trap each status gives, when it is found at the start and when it is changed to.
#include "AlertSupport.h"

#include <functional>

namespace VkrTest {
namespace {

/// Raises no event in any reading.
constexpr int kMeaningless = 99;

/// What is sent: the event, the trap, its flags, then the reading's variables. Nothing is the empty list.
struct Row {
    int status;
    // The digest expected when the provider starts with the reading already in this status. It can
    // be empty where change is not: the controller's status 1 is silent at the start, but a change
    // to it is event 1 with trap 3015.
    Value firstRun;
    Value change;
};

// For a status that is answered alike at the start and on a change. both(2, {}) expects silence
// either way.
Row both(int status, const Value& sent) {
    return {status, sent, sent};
}

struct Reading {
    std::string name;
    std::string indicationClass;
    // Length of IndicationOIDs, counting the first entry, which expectWellFormed compares with the
    // trap.
    std::size_t oidCount;
    /// Also sets what makes the first run look at the reading.
    std::function<void(ControllerBuilder, int)> set;
    /// From the controller's number.
    std::function<std::string(const std::string&)> element;
    // Alert properties that digestOf appends after event, trap and flags, so their order is that
    // of the last values in a row. Cache lists two: in {9, 3038, 8, 3, 2} the 3 is
    // zttDaAccelStatus and the 2 is zbtDaAccelErrCode.
    Words variables;
    // Position matters: the first row is set on controller 1, the second on controller 2, and
    // expectRows looks for the alerts in the same order.
    std::vector<Row> rows;
};

std::string controllerOf(const std::string& n) {
    return controllerPath("VX" + n);
}

// The suffix has to match the enclosure that ofDegradedEnclosure sets, which is number 1. Row 2
// gives processor 2-1.
std::string processorOf(const std::string& n) {
    return processorPath(n + "-1");
}

// Names drive 0, the one that the setters in diskReadings change. Row 3 gives controller VX3 and
// drive QK600SAS-D3-0.
std::string driveOf(const std::string& n) {
    return drivePath("VX" + n, "QK600SAS-D" + n + "-0");
}

// The returned setter outlives this call and keeps only the pointer, so field must be a string
// literal or live as long as the readings. ControllerOperationalStatus is 2 before and after a
// change, which leaves field as the only difference.
auto ofDegradedController(const char* field) {
    return [=](ControllerBuilder c, int status) { c.set({{"ControllerOperationalStatus", 2}, {field, status}}); };
}

auto ofDegradedEnclosure(const char* field) {
    return [=](ControllerBuilder c, int status) { c.setEnclosure(1, {{"OverallStatus", 3}, {field, status}}); };
}

// In the rows, kAbsent demands that the alert lacks the property; it does not mean that the value
// is ignored. A battery that changes to status 1 is event 6 without trap, flags or variables,
// while status 2 is event 8 with trap 3040 and flags 16 but still no variables.
std::vector<Reading> controllerReadings() {
    return {
        {"ControllerState",
         "VKR_VorplexArrayCntlrIndication",
         5,
         [](ControllerBuilder c, int s) {
             // Both fields take the status, so in this reading ControllerOperationalStatus itself
             // changes, where the other two hold it at 2.
             c.set({{"ControllerOperationalStatus", s}, {"ControllerStatus", s}});
         },
         controllerOf,
         {"zbtDaCtrlrBoardStatus"},
         {{1, {}, {1, 3015, 8, 2}}, both(2, {}), both(3, {2, 3015, 16, 3}), both(4, {})}},
        {"Cache",
         "VKR_VorplexArrayIndication",
         10,
         ofDegradedController("CacheStatus"),
         controllerOf,
         {"zttDaAccelStatus", "zbtDaAccelErrCode"},
         {{1, {}, {9, 3038, 8, 3, 2}}, both(2, {10, 3038, 12, 4, 2}), both(3, {11, 3038, 16, 5, 2}), both(4, {})}},
        {"Battery",
         "VKR_VorplexArrayIndication",
         10,
         ofDegradedController("BatteryStatus"),
         controllerOf,
         {"zttDaAccelStatus", "zbtDaAccelErrCode"},
         {{1, {}, {6, kAbsent, kAbsent, kAbsent, kAbsent}},
          both(2, {8, 3040, 16, kAbsent, kAbsent}),
          both(3, {7, kAbsent, kAbsent, kAbsent, kAbsent}),
          both(4, {})}},
    };
}

// The three readings continue one numbering: fans use 0x8001 to 0x8004, power supplies 0x8005 to
// 0x8008 and temperatures 0x8009 to 0x800C, and the last of each four raises nothing. Fan and
// power supply share a variable, so the traps, 8029 and 8031, tell them apart.
std::vector<Reading> enclosureReadings() {
    return {
        {"Fan",
         "VKR_VorplexArrayStorageEnclosureIndication",
         11,
         ofDegradedEnclosure("FanStatus"),
         processorOf,
         {"zbtSsBoxFanorPowerSupplyStatus"},
         {{0x8001, {}, {4, 8029, 8, 2}},
          both(0x8002, {5, 8029, 12, 5}),
          both(0x8003, {6, 8029, 16, 3}),
          both(0x8004, {})}},
        {"PowerSupply",
         "VKR_VorplexArrayStorageEnclosureIndication",
         11,
         ofDegradedEnclosure("PowerSupplyStatus"),
         processorOf,
         {"zbtSsBoxFanorPowerSupplyStatus"},
         {{0x8005, {}, {1, 8031, 12, 3}},
          {0x8006, {}, {2, 8031, 8, 2}},
          both(0x8007, {3, 8031, 12, 3}),
          both(0x8008, {})}},
        {"Temperature",
         "VKR_VorplexArrayStorageEnclosureTempIndication",
         4,
         ofDegradedEnclosure("TempSensorStatus"),
         processorOf,
         {"zbtVXEncTempTrapStatus"},
         {{0x8009, {}, {7, 8011, 8, 2}},
          both(0x800A, {8, 8010, 12, 3}),
          both(0x800B, {9, 8009, 16, 4}),
          both(0x800C, {})}},
    };
}

std::vector<Reading> diskReadings() {
    // The status comes back unchanged as the second operational status: degraded(0x8000, 9)
    // expects event 3, trap 3034, flags 12, zbtDaLogDrvStatus 9 and the list {3, 0x8000}.
    const auto degraded = [](int status, int code) { return both(status, {3, 3034, 12, code, {3, status}}); };
    const Words driveVariables{"zbtDaPhyDrvStatus", "zbtDaPhyDrvFailureCode", "zbtDaPhyDrvSSDWearStatus"};
    // Expected on a change to 0x8004, 0x8006, 0x8007 or 0x8008. Only 0x8004 gives it at the start
    // too; 0x8006, for one, is then event 6 with trap 3049.
    const Value otherStatus{5, 3046, 12, 1, 20, kAbsent};
    return {
        {"LogicalDrive",
         "VKR_VorplexArrayStorageVolumeIndication",
         7,
         [](ControllerBuilder c, int s) {
             c.setLogicalDrive(0, {{"Status", s}});
         },
         [](const std::string& n) { return volumePath("VX" + n, "LD" + n + "-0"); },
         {"zbtDaLogDrvStatus", "DeviceOperationalStatus"},
         {{2, {}, {1, 3034, 8, 2, {2}}},
          both(3, {2, 3034, 16, 3, {6}}),
          both(4, {2, 3034, 16, 3, {6, 0x800D}}),
          both(-1, {}),
          both(0x7FFF, {}),
          degraded(0x8000, 9),
          degraded(0x8001, 12),
          degraded(0x8002, 10),
          degraded(0x8003, 11),
          degraded(0x8004, 5),
          degraded(0x8005, 4),
          degraded(0x8006, 13),
          degraded(0x8007, 14),
          degraded(0x8008, 6),
          degraded(0x8009, 7),
          degraded(0x800A, 8),
          degraded(0x800B, 16),
          degraded(0x800C, 1),
          degraded(0x800D, 15),
          degraded(0x800E, 1)}},
        {"DriveStatus",
         "VKR_VorplexArrayDiskDriveIndication",
         15,
         [](ControllerBuilder c, int s) {
             // The reason is 20 for every status, so the rows also show when it is passed on:
             // statuses 3 and 4 expect it in zbtDaPhyDrvFailureCode, while 1 and 2 expect 0.
             c.setDrive(0, {{"Status", s}, {"LastFailureReason", 20}});
         },
         driveOf,
         driveVariables,
         {{1, {}, {1, 3046, 8, 2, 0, kAbsent}},
          both(2, {4, 3046, 12, 4, 0, kAbsent}),
          both(3, {2, 3046, 16, 3, 20, kAbsent}),
          both(4, {2, 3046, 16, 3, 20, kAbsent}),
          both(5, {}),
          both(-1, {}),
          both(0x8000, {5, 3046, 12, 7, 20, kAbsent}),
          both(0x8001, {5, 3046, 12, 5, 20, kAbsent}),
          both(0x8002, {5, 3046, 12, 6, 20, kAbsent}),
          {0x8003, {}, {5, 3046, 8, 2, 0, kAbsent}},
          both(0x8004, otherStatus),
          both(0x8005, {3, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent}),
          {0x8006, {6, 3049, 12, 8, 0, 0x8006}, otherStatus},
          {0x8007, {7, 3046, 16, 9, 0, kAbsent}, otherStatus},
          {0x8008, {}, otherStatus}}},
        {"Wear",
         "VKR_VorplexArrayDiskDriveIndication",
         15,
         [](ControllerBuilder c, int s) {
             // The reason is 20 here too, yet each wear row that sends an event expects failure
             // code 0.
             c.setDrive(0, {{"SSDWearStatus", s}, {"SupportsGasGauge", true}, {"LastFailureReason", 20}});
         },
         driveOf,
         driveVariables,
         {both(0, {12, 3046, 8, 2, 0, kAbsent}),
          {1, {}, {8, 3049, 16, 4, 0, 1}},
          both(2, {11, 3049, 16, 4, 0, 2}),
          both(3, {10, 3049, 16, 4, 0, 3}),
          both(4, {9, 3049, 16, 4, 0, 4}),
          both(5, {6, 3049, 12, 8, 0, 5}),
          both(6, {})}},
    };
}

/// Each row has a controller of its own.
class EventMapTest : public testing::TestWithParam<Reading> {
protected:
    // Without an argument each controller gets the status of its own row. With one, only that
    // value differs and the rest of the setup stays, so going from one machine to the other
    // changes nothing but the reading.
    static Machine machineWith(std::optional<int> statusForAll = std::nullopt) {
        Machine machine = smallMachine(GetParam().rows.size());
        int number = 0;
        for (const Row& row : GetParam().rows) {
            // Controllers count from 1, hence the increment before the use. expectRows counts the
            // same way.
            GetParam().set(machine.controller(++number), statusForAll.value_or(row.status));
        }
        return machine;
    }

    static Value digestOf(const Instance& alert) {
        const auto valueOf = [&](const std::string& name) { return alert.has(name) ? alert[name] : Value(kAbsent); };
        // The event ID is text in the alert and a number in the rows, so it is converted before
        // the comparison.
        std::vector<Value> digest{std::stoi(alert["EventID"].text()), valueOf("TrapID"), valueOf("zbtHoTrapFlags")};
        for (const std::string& name : GetParam().variables) {
            digest.push_back(valueOf(name));
        }
        return digest;
    }

    static void expectWellFormed(const Instance& alert) {
        EXPECT_EQ(classOf(alert.path), GetParam().indicationClass);
        const std::vector<Value> oids = alert["IndicationOIDs"].elements();
        // The assertion leaves the function when the count is wrong, which keeps the next line
        // from reading an empty list.
        ASSERT_EQ(oids.size(), GetParam().oidCount);
        EXPECT_EQ(oids[0], alert.has("TrapID") ? "1.3.6.1.4.1.47118.0." + std::to_string(alert["TrapID"].number())
                                               : std::string("-1"));
    }

    // The member pointer picks the column to compare, firstRun or change, so one loop serves both
    // tests.
    static void expectRows(const Instances& alerts, Value Row::*form) {
        std::size_t number = 0;
        std::size_t expectedCount = 0;
        for (const Row& row : GetParam().rows) {
            const Instances own = where(alerts, "AlertingManagedElement", GetParam().element(std::to_string(++number)));
            // A row without alerts compares as the empty Value, the form that {} has in the
            // tables, and only is not called on an empty list.
            EXPECT_EQ(own.empty() ? Value() : digestOf(only(own)), row.*form) << "status " << row.status;
            expectedCount += own.size();
        }
        // An alert about an element that no row names is passed over by the loop but counted here,
        // so a stray one makes the totals differ.
        EXPECT_EQ(alerts.size(), expectedCount);
        std::ranges::for_each(alerts, expectWellFormed);
    }
};

TEST_P(EventMapTest, ReportsTheStatusFoundAtTheStartOnce) {
    Host host(machineWith());
    host.subscribe();
    expectRows(storageAlerts(host), &Row::firstRun);
    EXPECT_THAT(storageAlerts(host), testing::IsEmpty());
}

TEST_P(EventMapTest, ReportsAChangeOnce) {
    // Every row starts at 99, so the first look must find nothing and each row's status then
    // arrives as a change.
    Host host(machineWith(kMeaningless));
    host.subscribe();
    EXPECT_THAT(storageAlerts(host), testing::IsEmpty());
    expectRows(storageAlertsAfter(host, machineWith()), &Row::change);
    EXPECT_THAT(storageAlerts(host), testing::IsEmpty());
}

// Googletest adds this to the test's name, as in Enclosure/EventMapTest.ReportsAChangeOnce/Fan. It
// accepts only letters, digits and underscores, and no duplicates within one instantiation, which
// limits Reading::name.
std::string nameOf(const testing::TestParamInfo<Reading>& info) {
    return info.param.name;
}

// Each of the three suites has three readings, and both tests run on each reading: 18 tests in
// all.
INSTANTIATE_TEST_SUITE_P(Controller, EventMapTest, testing::ValuesIn(controllerReadings()), nameOf);
INSTANTIATE_TEST_SUITE_P(Enclosure, EventMapTest, testing::ValuesIn(enclosureReadings()), nameOf);
INSTANTIATE_TEST_SUITE_P(Disk, EventMapTest, testing::ValuesIn(diskReadings()), nameOf);

} // namespace
} // namespace VkrTest
