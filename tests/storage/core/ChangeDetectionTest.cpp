// When alerts are raised, which elements they name, and what is logged.
#include "AlertSupport.h"

#include <sstream>

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks just the element and the event number. What else an alert holds is left to
// AlertContentTest, so that a change of a text does not break the tests here.
testing::Matcher<const Instance&> Reports(const std::string& element, const char* event) {
    return HasValues({{"AlertingManagedElement", element}, {"EventID", event}});
}

// Reduces each alert to its first variable, the failure description, so that one list shows which
// alerts came and in what order. Enclosure alerts have no variables and appear as kAbsent, which
// keeps their place in the list.
Value failureDescriptions(const Instances& alerts) {
    std::vector<Value> descriptions;
    for (const Instance& alert : alerts) {
        descriptions.push_back(alert.has("VariableValues") ? alert["VariableValues"].elements().at(0) : kAbsent);
    }
    return descriptions;
}

// Each element is bad both as a whole and in a part, because a first run looks at the parts just
// then. Fan status, cache, battery and wear would otherwise go unreported.
Machine ailingMachine() {
    Machine machine = smallMachine();
    machine.controller()
        .set({{"ControllerOperationalStatus", 2}, {"ControllerStatus", 3}, {"CacheStatus", 3}, {"BatteryStatus", 2}})
        .setEnclosure(1, {{"OverallStatus", 3}, {"FanStatus", 0x8002}})
        .setLogicalDrive(0, {{"Status", 4}})
        .setDrive(0, {{"Status", 3}, {"SupportsGasGauge", true}, {"SSDWearStatus", 5}});
    return machine;
}

TEST(FirstRunTest, ReportsTheControllerThenEnclosuresVolumesAndDrives) {
    // The host starts with the ailing machine and is subscribed before its first pass, so that
    // pass has to report a state and not a change.
    Host host(ailingMachine());
    host.subscribe();
    const Instances alerts = storageAlerts(host);
    // Seven alerts: three of the controller, the enclosure's as kAbsent, the volume's and two of
    // the drive. Volumes come before drives here; when changes are reported, drives come first.
    EXPECT_EQ(failureDescriptions(alerts),
              Value({"ControllerStateChange", "ControllerCacheStateChange", "ControllerBatteryStateChange", kAbsent,
                     "LogicalVolumeStateChange", "DiskDriveStatusChange", "DiskDriveSSDWearOutStatusChange"}));
    // The volume's alert is the fifth. On a first run there is no earlier status to tell of, so
    // the property is missing altogether.
    EXPECT_FALSE(alerts.at(4).has("DeviceOperationalStatusPrevious"));
}

TEST(FirstRunTest, LooksAtThePartsOfAnElementOnlyWhenTheWholeIsBad) {
    // Each controller shows a different way of being bad that must stay silent. On the first,
    // cache, battery, fans and wear are bad while the operational status of the controller, the
    // overall status of the enclosure and the status of the drive keep their defaults.
    Machine machine = smallMachine(4);
    machine.controller(1)
        .set({{"ControllerStatus", 3}, {"CacheStatus", 3}, {"BatteryStatus", 2}})
        .setEnclosure(1, {{"FanStatus", 0x8003}})
        .setDrive(0, {{"SSDWearStatus", 5}});
    machine.controller(2).set({{"ControllerOperationalStatus", 4}, {"CacheStatus", 3}});
    machine.controller(3).set({{"ControllerOperationalStatus", kAbsent}, {"CacheStatus", 3}});
    // The reverse of controller 1: here the operational status is bad and ControllerStatus is 2.
    // Neither reading is enough alone; ailingMachine() has 2 and 3 and gets its alerts.
    machine.controller(4).set({{"ControllerOperationalStatus", 3}, {"ControllerStatus", 2}});
    Host host(machine);
    host.subscribe();
    EXPECT_THAT(storageAlerts(host), IsEmpty());
}

TEST(FirstRunTest, ReportsAChangeSinceTheStartInTheSamePass) {
    Machine machine = smallMachine();
    machine.controller().setDrive(0, {{"Status", 2}});
    Host host(machine);
    host.subscribe();
    // The host has started with status 2 but made no pass yet, so the first one meets both the
    // state at the start and a change. It sends event 4 for status 2, then event 2 for the change
    // to 3, and both already name the controller by its new serial number.
    machine.controller().set({{"ControllerSerialNumber", "NEW"}}).setDrive(0, {{"Status", 3}});
    const std::string drive = drivePath("NEW", "QK600SAS-D1-0");
    EXPECT_THAT(storageAlertsAfter(host, machine), ElementsAre(Reports(drive, "4"), Reports(drive, "2")));
}

TEST(DisabledIndicationsTest, SpendTheFirstRunAndEveryChange) {
    Host host(ailingMachine());
    // This pass has no subscriber, yet it uses up the first run: subscribing afterwards does not
    // bring the missed alerts back.
    EXPECT_THAT(storageAlerts(host), IsEmpty());
    host.subscribe();
    EXPECT_THAT(storageAlerts(host), IsEmpty());

    host.unsubscribe();
    EXPECT_THAT(storageAlertsAfter(host, smallMachine()), IsEmpty());
    // Shows that the pass did take up the repaired machine. Without this check, the empty list
    // after subscribing again could also mean that the change had gone unseen.
    EXPECT_EQ(host.gi(drivePath("VX1", "QK600SAS-D1-0"))["HealthState"], 5);
    host.subscribe();
    EXPECT_THAT(storageAlerts(host), IsEmpty());
}

// Starts from a sound machine whose first run is already spent, so that alerts and log lines come
// from the changes that a test makes.
class ChangeTest : public testing::Test {
protected:
    void SetUp() override {
        host.subscribe();
        host.work();
    }

    Instances alerts() { return storageAlertsAfter(host, machine); }

    /// What the change detection itself logs in one pass.
    Words logOfPass() {
        const std::string prefix = ":VKR_VXArrayController: ";
        // The log grows over the whole life of the host, so its length before the pass marks where
        // the new lines begin.
        const std::size_t start = host.log().size();
        host.save(machine);
        host.work();
        std::istringstream log(host.log().substr(start));
        Words lines;
        for (std::string line; std::getline(log, line);) {
            // Other parts of the program write to the same log. Lines without the prefix are
            // dropped, and the rest lose all up to its end, such as time or level, which would
            // vary.
            if (const std::size_t found = line.find(prefix); found != std::string::npos) {
                lines.push_back(line.substr(found + prefix.size()));
            }
        }
        return lines;
    }

    // The order matters: builder and host are initialized from the machine. The host has to be
    // verbose for logOfPass() to find its lines.
    Machine machine = smallMachine();
    ControllerBuilder controller = machine.controller();
    Host host{machine, verbose()};
    // Holds for the controller's first serial number and the drive's first model. A test that
    // gives the controller a new identity has to build its own path.
    const std::string drive = drivePath("VX1", "QK600SAS-D1-0");
};

TEST_F(ChangeTest, ASoundDriveThatLosesOrRegainsAPathIsNoNews) {
    // Moves between 1 and 0x8003 in both directions raise nothing. Recovery from status 4 to
    // 0x8003 does raise an alert, with event 5, so it is the pair of old and new status that
    // decides and not the new one alone.
    for (const int status : {0x8003, 1, 0x8003}) {
        controller.setDrive(0, {{"Status", status}});
        EXPECT_THAT(alerts(), IsEmpty()) << status;
    }
    controller.setDrive(0, {{"Status", 4}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(drive, "2")));
    controller.setDrive(0, {{"Status", 0x8003}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(drive, "5")));
}

TEST_F(ChangeTest, ADriveIsNamedByTheModelThatItCameWith) {
    // Neither a changed nor an emptied model alters the name in later alerts, which would
    // otherwise point to an element that clients do not know.
    controller.setDrive(0, {{"Model", "Garbled"}});
    EXPECT_THAT(alerts(), IsEmpty());
    controller.setDrive(0, {{"Model", ""}, {"Status", 3}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(drive, "2")));
    controller.setDrive(0, {{"Status", 1}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(drive, "1")));

    // The results of the two bare alerts() calls do not matter, but the passes do. One has to see
    // the drive gone and the next has to see it come; in a single pass, the same drive would seem
    // to have changed its model and would keep its old name.
    controller.removeDrive(0);
    alerts();
    controller.addDrive(0, {{"Model", "Other"}});
    alerts();
    controller.setDrive(0, {{"Status", 3}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(drivePath("VX1", "Other-D1-0"), "2")));
}

TEST_F(ChangeTest, ADriveWithABlankSerialNumberIsNamedByItsPlace) {
    // A serial number of blanks and tabs counts as none, and the model is left out of the name as
    // well. The pass that follows takes up the new drive, so that the failure after it is a
    // change.
    controller.addDrive(2, {{"SerialNumber", " \t"}});
    alerts();
    controller.setDrive(2, {{"Status", 3}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(drivePath("VX1", "1-1:3"), "2")));
}

TEST_F(ChangeTest, ElementsAreNamedByTheControllersNewIdentity) {
    // Without a serial number the controller is named by its slot, "PCISLOT-1", and the paths of
    // its drives and volumes follow in the same pass. All three fail together, which also shows
    // the order: controller, drives, volumes.
    controller.set({{"ControllerSerialNumber", kAbsent}, {"ControllerOperationalStatus", 3}, {"Model", "V9"}})
        .setDrive(0, {{"Status", 3}})
        .setLogicalDrive(0, {{"Status", 3}});
    const Instances sent = alerts();
    // Asserted and not just expected, since the checks below index into the list.
    ASSERT_THAT(sent, ElementsAre(Reports(controllerPath("PCISLOT-1"), "2"),
                                  Reports(drivePath("PCISLOT-1", "QK600SAS-D1-0"), "2"),
                                  Reports(volumePath("PCISLOT-1", "LD1-0"), "2")));
    // The texts are not keys: the serial number, and all that a drive's alert says of the controller, lag a pass.
    EXPECT_THAT(sent[0], HasValues({{"HWSerialNumber", "Vorplex Array Controller:VX1"}, {"DeviceModel", "V9"}}));
    EXPECT_EQ(sent[1]["zbtDaCntlrHwLocation"], "Vorplex Array V8 in Slot 1");

    // The slot in Physloc wins over the one used before, so the name moves on to "PCISLOT-4". The
    // battery is changed along with it because a new name alone would give no alert to look at.
    controller.set({{"Physloc", record({{"Kind", 5}, {"Slot", 4}})}, {"BatteryStatus", 2}});
    EXPECT_THAT(alerts(), ElementsAre(Reports(controllerPath("PCISLOT-4"), "8")));
}

TEST_F(ChangeTest, AQuietPassComparesNothing) {
    // Without changes, the pass ends right after the controller check: the lines that close the
    // checks of enclosures and physical disks are missing.
    EXPECT_THAT(logOfPass(), ElementsAre("manageDynamic()", "indications enabled", "after first_status check",
                                         "after controller check", "return manageDynamic"));
}

TEST_F(ChangeTest, LogsEachChangedReadingOfTheController) {
    // Sixteen readings change at once, and the mask 0xf0ffe1 has sixteen bits set.
    // CacheReadPercent gets no line of its own, so the mask is where it can show.
    controller.set({{"CacheReadPercent", 50},
                    {"ControllerOperationalStatus", 2},
                    {"FWVersion", "7.0"},
                    {"Manufacturer", kAbsent},
                    {"Model", "V9"},
                    {"RDGSupportedType", 2},
                    {"BatteryStatus", 3},
                    {"CacheBoardPresent", 2},
                    {"CacheHasBattery", 2},
                    {"CacheStatus", 2},
                    {"CacheParityReadErrors", 4},
                    {"CacheParityWriteErrors", 5},
                    {"RebuildPriority", 1},
                    {"ExpandPriority", 3},
                    {"NumberOfSASPorts", 8},
                    {"CacheState", 2}});
    // The order of the lines is the order of the comparisons and is checked too. Operational
    // status, battery and cache each send an indication right after their line; the other readings
    // are just logged. An absent manufacturer is logged as an empty text.
    const Words expected{"manageDynamic()",
                         "indications enabled",
                         "after first_status check",
                         "Controller Data count changed: Old: 0 New: 1",
                         "Controller data changed",
                         "Unexpected VX VX1 Data Changed ChangeMask: 0xf0ffe1",
                         "VX VX1 Data Op Status Change Old: OK (1), New: Degraded (2)",
                         "send controller operational status changed indication",
                         "VX VX1 Data FW Change Old: 6.34, New: 7.0",
                         "VX VX1 Data Mfg Change Old: QN, New: ",
                         "VX VX1 Data Model Change Old: Vorplex Array V8, New: V9",
                         "VX VX1 Data Model Change Old: Supported (1), New: Not Supported (2)",
                         "VX VX1 Data Battery Status Change Old: OK (1), New: Not Fully Charged (3)",
                         "Send Indication 7",
                         "VX VX1 Data Cache Board Present Change Old: Yes (1), New: No (2)",
                         "VX VX1 Data Cache Has Battery Change Old: Yes (1), New: No (2)",
                         "VX VX1 Data Cache Status Change Old: OK (1), New: Degraded (2)",
                         "Send Indication 10",
                         "VX VX1 Data Parity Cache Read Errors Change Old: 0, New: 4",
                         "VX VX1 Data Parity Cache Write Errors Change Old: 0, New: 5",
                         "VX VX1 Data Rebuild Priority Change Old: Medium (2), New: Low (1)",
                         "VX VX1 Data Expand Priority Change Old: Medium (2), New: High (3)",
                         "VX VX1 Data Number of SAS Ports Change Old: 2, New: 8",
                         "VX VX1 Data Number of SCSI Buses Change Old: 0, New: 0",
                         "VX VX1 Data Cache State Change Old: Enabled (1), New: Disabled (2)",
                         "after controller check",
                         "return manageDynamic"};
    EXPECT_THAT(logOfPass(), testing::ElementsAreArray(expected));
}

TEST_F(ChangeTest, LogsWhatCameWentAndChangedBehindTheController) {
    // The controller itself stays as it is, so "Controller data changed" must not appear. The
    // 5000000000 blocks do not fit into 32 bits and would come out wrong if the count were cut
    // short on its way.
    controller.addEnclosure(2)
        .setEnclosure(1, {{"BoxNumber", 5}, {"Paths", pathsOn({"2I"})}, {"FanStatus", 0x8002}})
        .removeDrive(1)
        .addDrive(2, {{"Status", 3}})
        .setDrive(0, {{"Bay", 7}, {"Configuration", 3}, {"RemainingBlocks", 5000000000}, {"IsActiveSpare", true}})
        .setLogicalDrive(0, {{"DriveLabel", "new"}, {"Tolerance", 2}});
    // Enclosures come first, then physical disks, then logical ones, and among the disks removals
    // precede additions and additions precede changes. The added drive has status 3 but sends no
    // indication. The vector count goes from 0 to 1 although there are two drives before and
    // after, so it counts changes. Statuses are logged in decimal: 0x8002 is 32770.
    const Words expected{"manageDynamic()",
                         "indications enabled",
                         "after first_status check",
                         "after controller check",
                         "Disk vector count changed: Old: 0 New: 1",
                         "VX VX1 Added Enclosure: EN1-2",
                         "VX VX1 Changed Enclosure : EN1-1",
                         "VX Enclosure Box Change Old: 1, New: 5",
                         "VX Enclosure Path Change Old: Port 1I Box 1, New: Port 2I Box 1",
                         "VX Enclosure Fan Status Change Old: OK (32769), New: Degraded (32770)",
                         "Send Indication 5",
                         "after enclosure check",
                         "VX VX1 Removed Physical Disk: D1-1",
                         "VX VX1 Added Physical Disk: D1-2",
                         "VX VX1 Changed Physical Disk: D1-0",
                         "VX Physical Disk Bay Change Old: 1, New: 7",
                         "VX Physical Disk Config Change Old: 2, New: 3",
                         "VX Physical Disk Remaining Blocks Change Old: 0, New: 5000000000",
                         "VX Physical Disk Active Spare Change Old: 0, New: 1",
                         "after physical disk check",
                         "VX VX1 Logical Disk 0 last physicals start: 1",
                         "VX VX1 Changed Logical Disk: LD1-0",
                         "VX Logical Disk Drive Label Change Old: datastore1, New: new",
                         "VX Logical Disk Tolerance Change Old: RAID 5 (5), New: RAID 1 (2)",
                         "VX VX1 Logical Disk 0 last physicals end: 1",
                         "return manageDynamic"};
    EXPECT_THAT(logOfPass(), testing::ElementsAreArray(expected));
}

TEST(DriveReplacementTest, EachStepSendsItsAlertsAndTheStatusRisesToTheServer) {
    Machine machine = Machine::example();
    ControllerBuilder controller = machine.controller();
    Host host(machine);
    host.subscribe();

    const std::string volume = volumePath("VX0A1234", "LD7D3456");
    const auto drive = [](const std::string& id) { return drivePath("VX0A1234", id); };
    // Reads the first operational status of the volume, the array system, the storage collection
    // and the computer system, and wants all four equal. Comparing them as one list shows the four
    // values together when a level lags behind.
    const auto expectStatus = [&](int status) {
        const auto first = [](const Value& list) { return list.elements().at(0); };
        EXPECT_EQ(Value({first(host.gi(volume)["OperationalStatus"]),
                         first(only(host.ei("VKR_VXArraySystem"))["OperationalStatus"]),
                         first(only(host.ei("VKR_VXStorageSpecificCollection"))["GroupOperationalStatus"]),
                         first(only(host.ei("VKR_ComputerSystem"))["OperationalStatus"])}),
                  Value({status, status, status, status}));
    };
    // Adds the trap to Reports(): the flags and the status in the trap's own numbering, where the
    // volume's 0x8004 becomes 5 and 0x8009 becomes 7.
    const auto volumeAlert = [&](const char* event, int flags, int status) {
        return AllOf(Reports(volume, event),
                     HasValues({{"TrapID", 3034}, {"zbtHoTrapFlags", flags}, {"zbtDaLogDrvStatus", status}}));
    };
    const auto driveAlert = [&](const char* id, const char* event, int flags, int status) {
        return AllOf(Reports(drive(id), event),
                     HasValues({{"TrapID", 3046}, {"zbtHoTrapFlags", flags}, {"zbtDaPhyDrvStatus", status}}));
    };

    // The solid-state drive tells of its wear once.
    EXPECT_THAT(storageAlerts(host), ElementsAre(driveAlert("QK400SSD-9XF05", "12", 8, 2)));
    expectStatus(2);

    // A drive fails.
    controller.setDrive(1, {{"Status", 3}}).setLogicalDrive(0, {{"Status", 0x8004}});
    // Two alerts from one cause, the drive before the volume that it belongs to. Flags 16 go with
    // the failed drive, 12 with the degraded volume.
    EXPECT_THAT(storageAlertsAfter(host, machine),
                ElementsAre(driveAlert("QK600SAS-9XF02", "2", 16, 3), volumeAlert("3", 12, 5)));
    expectStatus(3);

    // The spare takes over.
    controller.setDrive(3, {{"Status", 0x8005}, {"IsActiveSpare", true}})
        .setLogicalDrive(0, {{"Status", 0x8009},
                             {"AtLeastOneSpareAvailable", false},
                             {"Replacements", {record({{"Spare", 3}, {"Replaced", 1}})}}});
    EXPECT_THAT(storageAlertsAfter(host, machine),
                ElementsAre(Reports(drive("QK600SAS-9XF04"), "3"), volumeAlert("3", 12, 7)));
    expectStatus(3);

    // The failed drive is pulled, then replaced. Neither is a change of a status.
    controller.removeDrive(1);
    EXPECT_THAT(storageAlertsAfter(host, machine), IsEmpty());
    // The pulled drive must be gone from the model even though no alert told of it; status 0 would
    // mean that it can still be read.
    EXPECT_EQ(host.send({"gi", drive("QK600SAS-9XF02")}).status, 6);
    expectStatus(3);
    // The new drive arrives with status 0x8005 already set, and as there is no earlier status to
    // compare with, nothing is sent. Its later step to 1 does count as a change.
    controller.addDrive(1, {{"SerialNumber", "9XF06"}, {"Status", 0x8005}, {"Configuration", 2}});
    EXPECT_THAT(storageAlertsAfter(host, machine), IsEmpty());
    expectStatus(3);

    // The rebuild ends, and the spare is free again.
    controller.setDrive(1, {{"Status", 1}})
        .setDrive(3, {{"Status", 1}, {"IsActiveSpare", false}})
        .setLogicalDrive(0, {{"Status", 2}, {"AtLeastOneSpareAvailable", true}, {"Replacements", {}}});
    // The spare's alert precedes that of the replacement, although the replacement has the lower
    // index, and the volume follows its drives again.
    EXPECT_THAT(storageAlertsAfter(host, machine),
                ElementsAre(driveAlert("QK600SAS-9XF04", "1", 8, 2), driveAlert("QK600SAS-9XF06", "1", 8, 2),
                            volumeAlert("1", 8, 2)));
    expectStatus(2);
    // Runs a pass without saving anything, to show that the alerts of the step before are not sent
    // twice.
    EXPECT_THAT(storageAlerts(host), IsEmpty());
    expectConsistentModel(host);
}

} // namespace
} // namespace VkrTest
