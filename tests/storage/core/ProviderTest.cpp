/*
 * Runs the storage provider on small simulated machines and checks what it publishes, mostly right
 * after the start. The machines leave things out or repeat them: no controller, a blank serial
 * number, a spare shared by several logical drives, readings that are absent. Two tests also save
 * an edited machine and run the worker again, since creation at the start and in a later pass must
 * give the same result.
 */
#include "TwinControllers.h"

namespace VkrTest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(StorageProvider, PublishesWhenItsWorkerRuns) {
    Host host;
    EXPECT_THAT(host.ei("VKR_AutoStartVorplexArray"), ElementsAre(PropertiesAre({
                                                          {"ProviderName", "string", "VKRVorplexArray"},
                                                          {"WorkerMethodNameSpace", "string", "root/qnv"},
                                                          {"WorkerPollInterval", "uint16", 30},
                                                          {"WorkerPollIntervalStagger", "uint16", 18},
                                                          {"ProviderStartedHostname", "string", kHostName},
                                                      })));
    EXPECT_EQ(host.cm("VKR_VXDiskDrive", "PerformWork"), 0);
}

TEST(StorageProvider, PublishesNothingWithoutAControllerOrALibrary) {
    // The first machine has no controllers, the second no Controllers value at all. Both must end
    // with the same log message and without any path that contains _VX.
    for (const Machine& machine : {Machine::bare(), Machine::bare().set({{"Controllers", kAbsent}})}) {
        Host host(machine);
        host.work();
        EXPECT_THAT(pathsOf(expectConsistentModel(host)), Not(Contains(HasSubstr("_VX"))));
        EXPECT_THAT(host.log(), HasSubstr("failed to _internalVXControllerMRA::getFirstData()"));
    }
}

TEST(StorageProvider, AnswersAMethodWithoutATargetAsABadCall) {
    Host host(twinControllers());
    const std::string missing =
        makePath("VKR_VXArraySystem", {{"CreationClassName", "VKR_VXArraySystem"}, {"Name", "x"}});
    // The first path has the right class but names no instance, the second is a real instance of
    // another class. Both give 17, and the last call, on an existing array system, shows that the
    // arguments themselves are accepted.
    EXPECT_EQ(host.cm(missing, "Identify", {"Duration:uint32=1"}), 17);
    EXPECT_EQ(host.cm(host.ein("VKR_VXArrayController").at(0), "Identify", {"Duration:uint32=1"}), 17);
    EXPECT_EQ(host.cm(host.ein("VKR_VXArraySystem").at(0), "Identify", {"Duration:uint32=1"}), 0);
}

TEST(StorageCreation, TakesABlankSerialNumberForNone) {
    Machine machine = Machine::bare();
    // The blank text is the same for all three drives, so it cannot identify them. They are named
    // by controller, box and bay instead, and drive 0 becomes VX1/1:1.
    machine.addController().addEnclosure(1).addDrives(3, {{"SerialNumber", " \t"}, {"TrellCarrierAuthStatus", 2}});
    machine.controller().addLogicalDrive(0, {0, 1});
    Host host(machine);

    EXPECT_THAT(host.ein("VKR_VXDiskDriveFirmware"), IsEmpty());
    EXPECT_THAT(host.ein("VKR_VXTrellDriveCarrierAppFirmware"), IsEmpty());
    EXPECT_EQ(namesOf(host, kExtentVolume), Names({"LD1-0 VX1/1:1", "LD1-0 VX1/1:2"}));

    // Drive 1 sits in bay 2, so bays 1 and 3 must be left. Telling the drives apart by their blank
    // serial numbers would mix them up here.
    machine.controller().removeDrive(1);
    host.save(machine);
    host.work();
    EXPECT_EQ(namesOf(host, "VKR_VXStorageExtent"), Names({"VX1/1:1", "VX1/1:3"}));
}

TEST(StorageCreation, LinksASpareOnceToTheDriveThatItReplacesInSeveralLogicalDrives) {
    Machine machine = Machine::bare();
    machine.addController().addDrives(3);
    for (const int number : {0, 1}) {
        // Drive 2 stands in for drive 1 in both logical drives. That is one link between the two
        // drives, but one spare link for each redundancy set.
        machine.controller().addLogicalDrive(number, {0, 1}, {2}, {{"Replacements", standsIn(2, 1)}});
    }
    Host host(machine);
    EXPECT_EQ(namesOf(host, kSpareExtent), Names({"D1-2 D1-1"}));
    EXPECT_EQ(namesOf(host, kSpareSet), Names({"LD1-0 D1-2", "LD1-1 D1-2"}));
    EXPECT_EQ(namesOf(host, kPoolExtent), Names({"pool1 D1-0", "pool1 D1-1"}));

    // Repeats the case in a later pass, where the link already exists and must not be created
    // again.
    machine.controller().addLogicalDrive(2, {0, 1}, {2}, {{"Replacements", standsIn(2, 1)}});
    host.save(machine);
    host.work();
    EXPECT_EQ(namesOf(host, kSpareExtent), Names({"D1-2 D1-1"}));
}

TEST(StorageCreation, LeavesOutWhatTheHardwareDoesNotReport) {
    Machine machine = Machine::bare();
    // Each setting withholds one thing that the first loop then looks for. The spare list names
    // drive 7, which does not exist, so no redundancy set may appear.
    machine.addController({{"VXPorts", kAbsent}, {"CacheHasBattery", 0}})
        .addEnclosure(1, {{"FWVersion", ""}})
        .addDrive(0, {{"DiskStatistics", kAbsent}, {"TrellCarrierAuthStatus", 3}})
        .addLogicalDrive(0, {0}, {7});
    Host host(machine);

    for (const char* className : {"VKR_VXISASPort", "VKR_VXSCSIInitiatorTargetLogicalUnitPath",
                                  "root/cimv2:QNVC_VXBattery", "VKR_VXEnclosureFirmware", "VKR_VXMediaAccessStatData",
                                  "VKR_VXTrellDriveCarrierBootldrFirmware", kRedundancySet}) {
        EXPECT_THAT(host.ein(className), IsEmpty()) << className;
    }
    // Shows that the drive itself was published. Its target port is there even though the
    // controller reports no ports.
    for (const char* className : {"VKR_VXTSASPort", "VKR_VXDriveCageDiskPhysicalPackage", "VKR_VXDiskDriveFirmware"}) {
        EXPECT_THAT(host.ein(className), SizeIs(1)) << className;
    }
}

} // namespace
} // namespace VkrTest
