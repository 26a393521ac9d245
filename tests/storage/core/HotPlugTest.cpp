/*
 * Edits a simulated machine under a running provider and checks that its instances follow. A test
 * changes the second of two controllers through a builder, calls pass to save the machine and run
 * the worker, and then compares short names of instances and links with what it expects. The edits
 * exist only in memory until pass saves them, so several of them can arrive in one pass. Some
 * tests end by restarting the provider on the same machine and comparing the paths, which shows
 * that following changes leads to the same model as starting afresh.
 */
#include "TwinControllers.h"

namespace VkrTest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

/// The edits are made on the second controller, and the expectations leave out the first, which must never change.
class HotPlug : public testing::Test {
protected:
    // The providers are loaded before a test edits anything, so the edits reach them as changes
    // and not as the state at the start.
    HotPlug() { _host.loadProviders(); }

    ControllerBuilder controller() { return _machine.controller(2); }

    void pass() {
        _host.save(_machine);
        _host.work();
    }

    Names names(const std::string& className) {
        // Matches any name with a part of the first controller in it. LD1-0 is caught by its D1-,
        // and a drive without a serial number by VX1/.
        static const std::regex onFirst(R"(D1-|VX1/|pool1)");
        Names all = namesOf(_host, className);
        std::erase_if(all, [](const std::string& name) { return std::regex_search(name, onFirst); });
        return all;
    }

    /// The port of each path to the drive, by its target: "D2-0:1 2I".
    Names routesTo(const std::string& drive) {
        Names routes;
        for (const Instance& route : _host.ei("VKR_VXSCSIInitiatorTargetLogicalUnitPath")) {
            if (shortName(route["LogicalUnit"].text()) == drive) {
                const std::string initiator = route["Initiator"].text();
                EXPECT_EQ(keyOf(initiator, "SystemName"), "VX2");
                const std::string name = keyOf(initiator, "Name");
                // The last two characters of the initiator's name are its port, so the name has to
                // be at least that long.
                routes.insert(shortName(route["Target"].text()) + ' ' + name.substr(name.size() - 2));
            }
        }
        return routes;
    }

    Paths storagePaths() {
        Paths paths = pathsOf(expectConsistentModel(_host, ModelCheck::Quick));
        std::erase_if(paths, [](const std::string& path) { return path.find("_VX") == std::string::npos; });
        return paths;
    }

    void expectSameAsANewProvider() {
        // The paths are taken before the restart, which discards the model that was built up by
        // following the edits.
        const Paths followed = storagePaths();
        _host.restart();
        EXPECT_THAT(followed, UnorderedElementsAreArray(storagePaths()));
    }

    // With ports 1I to 4I on both controllers, a path on any of these finds an initiator. A test
    // that wants none uses another port, such as 9E.
    static Machine machineWithFourPorts() {
        Machine machine = twinControllers();
        for (const int number : {1, 2}) {
            machine.controller(number).set({{"VXPorts", {"1I", "2I", "3I", "4I"}}});
        }
        return machine;
    }

    // Has to stay above _host, which is constructed from it.
    Machine _machine = machineWithFourPorts();
    Host _host{_machine};
};

TEST_F(HotPlug, RemovedElementsTakeAllTheirInstancesAndNoneOfTheOtherControllers) {
    controller().removeDrive(3).addDrive(5, {{"TrellCarrierAuthStatus", 2}, {"DiskStatistics", record({})}});
    controller().setLogicalDrive(0, {{"SpareDisks", {2}}}).setDrive(2, {{"Configuration", kSpare}});
    pass();
    // Makes sure that the drive's carrier firmware existed, so that its removal below is really
    // put to the test.
    ASSERT_THAT(names("VKR_VXTrellDriveCarrierAppFirmware"), Contains("D2-5"));

    controller().removeEnclosure(1).removeLogicalDrive(0);
    pass();
    EXPECT_THAT(names("VKR_VXDiskDrive"), IsEmpty());
    expectSameAsANewProvider();
}

TEST_F(HotPlug, NewElementsAreLinkedToEachOtherAndToWhatIsThere) {
    _machine.controller(1).addEnclosure(2);
    controller().addEnclosure(2).addDrives(2, {{"EnclosureBoxNumber", 2}}).addDrive(7);
    // Data drive 2 was there before and 5 is new, so the logical drive must be linked to both
    // kinds in the pass that finds it. New drive 6 stands in for 2.
    controller().addLogicalDrive(1, {2, 5}, {6}, {{"Replacements", standsIn(6, 2)}});
    pass();
    EXPECT_EQ(names(kSetExtent), Names({"LD2-1 D2-2", "LD2-1 D2-5"}));
    expectSameAsANewProvider();
}

TEST_F(HotPlug, ADriveAndALogicalDriveMoveToAnotherController) {
    // The first round moves the pair to controller 1, the second brings it back. The drive's
    // number changes from 3 to 8 but its serial number stays D2-3, so the link keeps its name in
    // both rounds.
    for (const auto& [from, to] : {std::pair(2, 1), std::pair(1, 2)}) {
        _machine.controller(from).removeDrive(from == 2 ? 3 : 8).removeLogicalDrive(from == 2 ? 0 : 8);
        _machine.controller(to).addDrive(8, {{"SerialNumber", "D2-3"}});
        _machine.controller(to).addLogicalDrive(8, {2}, {8}, {{"SerialNumber", "LD2-0"}});
        pass();
        EXPECT_EQ(namesOf(_host, kSpareSet), Names({"LD2-0 D2-3"}));
    }
    expectSameAsANewProvider();
}

TEST_F(HotPlug, AGainedPathTakesTheLowestFreeNumberAndTheInitiatorOnItsPort) {
    const auto setPorts = [&](std::initializer_list<const char*> ports) {
        controller().setDrive(0, {{"Paths", pathsOn(ports)}});
        pass();
    };
    // Of the two gained paths only 3I, listed first, gets objects, and it takes number 1 because 0
    // belongs to 1I.
    setPorts({"1I", "3I", "2I"});
    EXPECT_EQ(routesTo("D2-0"), Names({"D2-0:0 1I", "D2-0:1 3I"})) << "only the first gained path gets objects";

    setPorts({"1I"});
    setPorts({"1I", "3I"});
    EXPECT_EQ(routesTo("D2-0"), Names({"D2-0:0 1I", "D2-0:1 3I"})) << "a path that comes back still has its own";

    // Objects outlive their paths: with no path left, 0 and 1 stay taken. Of the next three ports,
    // 3I still has number 1, 4I is the first new one and gets 2, and 2I gets nothing.
    setPorts({});
    setPorts({"3I", "4I", "2I"});
    EXPECT_EQ(routesTo("D2-0"), Names({"D2-0:0 1I", "D2-0:1 3I", "D2-0:2 4I"}));

    setPorts({"9E"});
    EXPECT_THAT(routesTo("D2-0"), SizeIs(3)) << "the controller has no initiator on that port";
    // The path on 9E still uses up number 3 on the target side, even though no route leads to it.
    EXPECT_THAT(names("VKR_VXDiskDriveTSASSCSIProtocolEndpoint"), Contains("D2-0:3 D2-0"));
    expectConsistentModel(_host, ModelCheck::Quick);
}

TEST_F(HotPlug, ARemovedDriveTakesExactlyItsOwnTargets) {
    controller().setDrive(0, {{"Paths", pathsOn({"2I"})}});
    // Drives 2 and 3 trade bays before drive 2 is removed. Targets matched by bay would then be
    // taken from drive 3, which has to keep D2-3:0.
    controller().setDrive(2, {{"Bay", 4}}).setDrive(3, {{"Bay", 3}});
    pass();
    ASSERT_THAT(names("VKR_VXTSASPort"), IsSupersetOf({"D2-0:0", "D2-0:1"}));

    controller().removeDrive(0).removeDrive(2).removeDrive(4);
    pass();
    EXPECT_EQ(names("VKR_VXTSASPort"), Names({"D2-1:0", "D2-3:0"}));
    EXPECT_EQ(names("VKR_VXTSASSCSIProtocolEndpoint"), Names({"D2-1:0", "D2-3:0"}));
    // Counts both controllers: the two targets left here and the five of the first.
    EXPECT_THAT(_host.ein("VKR_VXTSASPort"), SizeIs(2 + 5));
}

TEST_F(HotPlug, AReplacementDriveIsLinkedInThePassThatFindsIt) {
    // The number stays 1 while the serial number changes, and the logical drive itself is not
    // edited. The links must still move from D2-1 to D2-9.
    controller().removeDrive(1).addDrive(1, {{"SerialNumber", "D2-9"}, {"Configuration", kData}});
    pass();
    EXPECT_EQ(names(kExtentVolume), Names({"LD2-0 D2-0", "LD2-0 D2-9"}));
    EXPECT_EQ(names(kPoolExtent), Names({"pool2 D2-0", "pool2 D2-9"}));
}

TEST_F(HotPlug, ADriveThatLeavesOneLogicalDriveStaysInTheOther) {
    controller().addLogicalDrive(1, {0, 1, 4});
    pass();
    // Drive 1 leaves logical drive 0 but is still in 1, so its pool link has to stay. Drive 4 has
    // no serial number and appears by its place, VX2/1:5.
    controller().setLogicalDrive(0, {{"DataDisks", {0, 4}}});
    pass();
    EXPECT_EQ(names(kExtentVolume),
              Names({"LD2-0 D2-0", "LD2-0 VX2/1:5", "LD2-1 D2-0", "LD2-1 D2-1", "LD2-1 VX2/1:5"}));
    EXPECT_EQ(names(kPoolExtent), Names({"pool2 D2-0", "pool2 D2-1", "pool2 VX2/1:5"}));
}

TEST_F(HotPlug, DrivesThatStayJoinAndLeaveThePoolWithTheirLogicalDrive) {
    controller().addLogicalDrive(1, {2}, {3}, {{"Replacements", standsIn(3, 2)}});
    pass();
    EXPECT_EQ(names(kPoolExtent), Names({"pool2 D2-0", "pool2 D2-1", "pool2 D2-2"}));
    EXPECT_EQ(names(kSpareExtent), Names({"D2-3 D2-2"}));

    // Drive 2 stays in the machine, so its pool link must go because of the logical drive and not
    // because of a removal.
    controller().removeLogicalDrive(1).setDrive(2, {{"Configuration", kUnassigned}});
    pass();
    EXPECT_EQ(names(kPoolExtent), Names({"pool2 D2-0", "pool2 D2-1"}));
    EXPECT_THAT(names(kSpareExtent), IsEmpty());
}

TEST_F(HotPlug, LinksFollowChangesThatHaveNoChangeBit) {
    controller().setDrive(2, {{"Configuration", kData}}).setDrive(3, {{"Configuration", kSpare}});
    controller().setLogicalDrive(0, {{"SpareDisks", {3}}, {"Replacements", standsIn(3, 0)}});
    pass();
    // Only the replaced drive changes, from 0 to 1, while the spare stays the same.
    controller().setLogicalDrive(0, {{"Replacements", standsIn(3, 1)}});
    pass();
    EXPECT_EQ(names(kSpareExtent), Names({"D2-3 D2-1"}));

    // Logical drives refer to data drives by id. Once D2-2 has id 1, the unchanged list {0, 1}
    // means D2-2, and the volume and spare links must move to it from D2-1.
    controller().setDrive(1, {{"Id", 9}}).setDrive(2, {{"Id", 1}});
    pass();
    EXPECT_EQ(names(kExtentVolume), Names({"LD2-0 D2-0", "LD2-0 D2-2"}));
    EXPECT_EQ(names(kSpareExtent), Names({"D2-3 D2-2"}));
}

TEST_F(HotPlug, ARedundancySetLivesFromTheFirstSpareUntilNoneIsListed) {
    const Names dataLinks{"LD2-0 D2-0", "LD2-0 D2-1"};
    controller().setDrive(2, {{"Configuration", kSpare}});
    controller().setLogicalDrive(0, {{"SpareDisks", {2}}, {"AtLeastOneSpareAvailable", true}});
    pass();
    EXPECT_EQ(names(kSpareSet), Names({"LD2-0 D2-2"}));
    EXPECT_EQ(names(kSetExtent), dataLinks);
    EXPECT_EQ(only(_host.ei(kRedundancySet))["RedundancyStatus"], 2);

    // The drive goes but SpareDisks still lists it, so the set stays, with RedundancyStatus 4 in
    // place of 2, and only the spare's own link is removed.
    controller().removeDrive(2).setLogicalDrive(0, {{"AtLeastOneSpareAvailable", false}});
    pass();
    EXPECT_THAT(names(kSpareSet), IsEmpty());
    EXPECT_EQ(names(kSetExtent), dataLinks);
    EXPECT_EQ(only(_host.ei(kRedundancySet))["RedundancyStatus"], 4);

    // A drive joins in the pass in which the set goes, and must not be linked to it.
    controller().setDrive(3, {{"Configuration", kData}});
    controller().setLogicalDrive(0, {{"DataDisks", {0, 1, 3}}, {"SpareDisks", {}}});
    pass();
    EXPECT_THAT(names(kRedundancySet), IsEmpty());
    EXPECT_THAT(names(kSetExtent), IsEmpty());
    EXPECT_THAT(names(kExtentVolume), Contains("LD2-0 D2-3"));
}

TEST_F(HotPlug, VolumeViewsShowTheirOwnLogicalDrive) {
    const std::string views = "root/cimv2:QNVC_VXStorageVolume";
    const auto healthOf = [&](const std::string& serialNumber) {
        return only(where(_host.ei(views), "DeviceID", "QNVC_VXStorageVolume-" + serialNumber))["HealthState"];
    };
    // Status 3 gives the new volume health 20 against 5 for the first, so a view that reads the
    // wrong logical drive is noticed.
    controller().addLogicalDrive(1, {2}, {}, {{"Status", 3}});
    pass();
    EXPECT_EQ(healthOf("LD2-0"), 5);
    EXPECT_EQ(healthOf("LD2-1"), 20);

    controller().removeLogicalDrive(0);
    pass();
    EXPECT_EQ(namesOf(_host, views), Names({"LD1-0", "LD2-1"}));
    EXPECT_EQ(healthOf("LD2-1"), 20);
}

TEST_F(HotPlug, TheLogTellsWhatAPassChanged) {
    _host.setVariable("VKR_LOG_LEVEL", "info");
    // The restart comes after the variable is set, so that the provider starts with the new log
    // level.
    _host.restart();
    const auto logOfPass = [&] {
        // Remembers the length of the log before the pass, so that only the text added by it is
        // returned.
        const std::size_t start = _host.log().size();
        pass();
        return _host.log().substr(start);
    };

    const std::string quiet = logOfPass();
    for (const char* line : {"number of current physical disks 5:", "previous physicals for logical 0: 2",
                             "removing association instances 0:", "removing instances 0:", "adding instances 0:"}) {
        EXPECT_THAT(quiet, HasSubstr(line));
    }
    EXPECT_THAT(quiet, Not(HasSubstr("calling createEnclosure")));

    controller().removeDrive(1).setDrive(0, {{"Paths", pathsOn({"1I", "2I"})}});
    controller().setDrive(2, {{"Configuration", kSpare}}).setLogicalDrive(0, {{"SpareDisks", {2}}});
    const std::string busy = logOfPass();
    for (const char* line :
         {"found disk TSASPort to remove", "found current disk path", "found disk drive to associate",
          "return from create logical", "previous paths for physical 0: 1", "new paths for physical 0: 1",
          "found IPE to associate", "new physicals for logical 0: 1", "removed physicals for logical 0: 1",
          "found logical disk to modify ", "create new redundancy set \n"}) {
        EXPECT_THAT(busy, HasSubstr(line));
    }
    // A text that is not found gives npos, the largest value, so a missing left side fails the
    // comparison. The right sides were checked in the loop above.
    EXPECT_LT(busy.find("found vxArraySystem"), busy.find("found current disk path"));
    EXPECT_LT(busy.find("found IPE to associate"), busy.find("found disk drive to associate"));

    controller().setDrive(2, {{"IsActiveSpare", true}}).setLogicalDrive(0, {{"Replacements", standsIn(2, 0)}});
    const std::string spared = logOfPass();
    EXPECT_THAT(spared, HasSubstr("found spared disk path, create instance"));
    EXPECT_THAT(spared, Not(HasSubstr("found current disk path"))) << "no element came or went";
}

} // namespace
} // namespace VkrTest
