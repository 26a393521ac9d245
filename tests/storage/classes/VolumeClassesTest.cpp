// The classes of a logical drive: volume, setting and redundancy set.
#include "HostDriver.h"

namespace VkrTest {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(VolumeClasses, VolumeProperties) {
    Machine machine = Machine::example();
    machine.controller().setLogicalDrive(0, {{"PercentComplete", 40}}).addLogicalDrive(1, {4}, {}, {{"OSName", ""}});
    const Instances volumes = Host(machine).ei("VKR_VXStorageVolume");
    EXPECT_THAT(volumes.at(0), PropertiesAre({
                                   {"SystemCreationClassName", "string", "VKR_VXArraySystem"},
                                   {"CreationClassName", "string", "VKR_VXStorageVolume"},
                                   {"SystemName", "string", "VX0A1234"},
                                   {"DeviceID", "string", "LD7D3456"},
                                   {"Name", "string", "LD7D3456"},
                                   {"NameFormat", "uint16", 2},
                                   {"ConsumableBlocks", "uint64", 0},
                                   {"BlockSize", "uint64", 512},
                                   {"DeltaReservation", "uint8", 0},
                                   {"NumberOfBlocks", "uint64", 2344247136},
                                   {"IsBasedOnUnderlyingRedundancy", "boolean", false},
                                   {"FaultTolerance", "uint16", 5},
                                   {"ElementName", "string", "Logical Volume 1 (RAID 5)"},
                                   {"NoSinglePointOfFailure", "boolean", true},
                                   {"DataRedundancy", "uint16", 1},
                                   {"PackageRedundancy", "uint16", 1},
                                   {"HealthState", "uint16", 5},
                                   {"OperationalStatus", "uint16[]", {2}},
                                   {"StatusDescriptions", "string[]", {"Logical Disk is operating properly"}},
                                   {"EnabledDefault", "uint16", 2},
                                   {"EnabledState", "uint16", 5},
                                   {"RequestedState", "uint16", 12},
                                   {"ExtentStatus", "uint16[]", {2}},
                                   {"OSName", "string", "/dev/sda"},
                                   {"StripeSize", "uint32", 262144},
                                   {"Accelerator", "uint16", 1},
                                   {"Deleteable", "boolean", true},
                                   {"PercentComplete", "uint16", 40},
                               }));
    EXPECT_THAT(volumes.at(1), HasValues({{"OSName", kAbsent}, {"PercentComplete", kAbsent}}));
}

TEST(VolumeClasses, SettingAndRedundancySetProperties) {
    Host host;
    EXPECT_THAT(only(host.ei("VKR_VXStorageSetting")), PropertiesAre({
                                                           {"InstanceID", "string", "VKR_VXStorageSetting-LD7D3456"},
                                                           {"ChangeableType", "uint16", 0},
                                                           {"DeltaReservationGoal", "uint8", 0},
                                                           {"DeltaReservationMax", "uint8", 0},
                                                           {"DeltaReservationMin", "uint8", 0},
                                                           {"ElementName", "string", "RAID 5"},
                                                           {"NoSinglePointOfFailure", "boolean", true},
                                                           {"DataRedundancyGoal", "uint16", 1},
                                                           {"DataRedundancyMax", "uint16", 1},
                                                           {"DataRedundancyMin", "uint16", 1},
                                                           {"PackageRedundancyGoal", "uint16", 1},
                                                           {"PackageRedundancyMax", "uint16", 1},
                                                           {"PackageRedundancyMin", "uint16", 1},
                                                       }));
    EXPECT_THAT(only(host.ei("VKR_VXStorageRedundancySet")),
                PropertiesAre({
                    {"InstanceID", "string", "VKR_VXStorageRedundancySet-LD7D3456"},
                    {"ElementName", "string", "Storage Redundancy Set"},
                    {"RedundancyStatus", "uint16", 2},
                    {"LoadBalanceAlgorithm", "uint16", 2},
                    {"MinNumberNeeded", "uint32", 0},
                    {"MaxNumberSupported", "uint32", 0},
                    {"TypeOfSet", "uint16[]", {5}},
                }));
}

/// One logical drive for each case, with the field set to the case's reading.
Machine withLogicalDrives(const char* field, const auto& cases) {
    Machine machine = Machine::bare();
    machine.addController().addDrive(0);
    int number = 0;
    for (const auto& c : cases) {
        machine.controller().addLogicalDrive(number++, {0}, {}, {{field, c.reading}});
    }
    return machine;
}

TEST(VolumeClasses, RedundancyFollowsTheRaidLevel) {
    struct Case {
        int reading;
        bool noSinglePoint;
        Value data;
        Value package;
    };
    const Case cases[] = {{-1, false, kAbsent, kAbsent},
                          {0, false, kAbsent, kAbsent},
                          {1, false, 1, 0},
                          {2, true, 2, 1},
                          {3, true, 2, 1},
                          {4, true, 1, 1},
                          {5, true, 1, 1},
                          {6, true, 2, 1},
                          {7, true, 1, 2},
                          {8, true, 1, 2},
                          {9, true, 1, 2},
                          {10, true, kAbsent, kAbsent}};
    Host host(withLogicalDrives("Tolerance", cases));
    const Instances volumes = host.ei("VKR_VXStorageVolume");
    const Instances settings = host.ei("VKR_VXStorageSetting");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.reading);
        EXPECT_THAT(volumes.at(i), HasValues({{"NoSinglePointOfFailure", c.noSinglePoint},
                                              {"DataRedundancy", c.data},
                                              {"PackageRedundancy", c.package}}));
        EXPECT_THAT(settings.at(i), HasValues({{"NoSinglePointOfFailure", c.noSinglePoint},
                                               {"DataRedundancyGoal", c.data},
                                               {"PackageRedundancyMin", c.package}}));
    }
}

TEST(VolumeClasses, StatusMap) {
    struct Case {
        int reading;
        Value codes;
        Value texts;
        int health;
        int extentStatus = 2;
    };
    const auto extended = [](int status, const std::string& text, int extentStatus) {
        return Case{status,
                    {3, status},
                    {"Logical Disk is degraded", "Logical Disk Extended Status: " + text},
                    10,
                    extentStatus};
    };
    const Case cases[] = {
        {3, {6}, {"Logical Disk has failed."}, 25},
        {4,
         {6, 0x800D},
         {"Logical Disk has failed.", "Logical Disk has had a failure on all of the paths to its physical drives."},
         25},
        {-1, {0}, {"Logical Disk Unknown"}, 0},
        {1, {0}, {"Logical Disk Unknown"}, 0},
        {0x7FFF, {0}, {"Logical Disk Unknown"}, 0},
        extended(0x8000, "Needs Attention", 2),
        extended(0x8004, "Recovering", 11),
        extended(0x8008, "Ready to Rebuild", 11),
        extended(0x8009, "Rebuilding", 11),
        extended(0x800D, "Path Failed", 2),
    };
    const Instances volumes = Host(withLogicalDrives("Status", cases)).ei("VKR_VXStorageVolume");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_THAT(volumes.at(i), HasValues({{"OperationalStatus", c.codes},
                                              {"StatusDescriptions", c.texts},
                                              {"HealthState", c.health},
                                              {"ExtentStatus", {c.extentStatus}}}))
            << c.reading;
    }
}

TEST(VolumeClasses, RedundancyIsLostWhileNoSpareIsAvailable) {
    Machine machine = Machine::example();
    Host host(machine, verbose());
    const auto statusWith = [&](bool spareAvailable) {
        machine.controller().setLogicalDrive(0, {{"AtLeastOneSpareAvailable", spareAvailable}});
        host.save(machine);
        host.work();
        return only(host.ei("VKR_VXStorageRedundancySet"))["RedundancyStatus"];
    };
    EXPECT_EQ(statusWith(true), 2);
    EXPECT_THAT(host.log(), Not(HasSubstr("Redundancy State change")));
    EXPECT_EQ(statusWith(false), 4);
    EXPECT_THAT(host.log(), HasSubstr("Redundancy State change, Old: 2 New: 4"));
    EXPECT_THAT(host.log(), Not(HasSubstr("Send Redundancy")));
    host.subscribe();
    EXPECT_EQ(statusWith(true), 2);
    EXPECT_THAT(host.log(), HasSubstr("Send Redundancy State change, Old: 4 New: 2"));
}

} // namespace
} // namespace VkrTest
