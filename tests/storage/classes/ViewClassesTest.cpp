// The five views in root/cimv2.
#include "ComponentCases.h"

namespace VkrTest {
namespace {

constexpr const char* kController = "root/cimv2:QNVC_VXController";
constexpr const char* kFirmware = "root/cimv2:QNVC_VXControllerFirmware";
constexpr const char* kBattery = "root/cimv2:QNVC_VXBattery";
constexpr const char* kVolume = "root/cimv2:QNVC_VXStorageVolume";
constexpr const char* kExtent = "root/cimv2:QNVC_VXStorageExtent";

void expectDevice(const Instance& view, const char* deviceId, const Rows& rows) {
    expectTable(view, {"CreationClassName", "DeviceID", "SystemCreationClassName", "SystemName"},
                {{{"CreationClassName", "string", classOf(view.path)},
                  {"DeviceID", "string", deviceId},
                  {"SystemCreationClassName", "string", "VKR_ComputerSystem"},
                  {"SystemName", "string", kHostName}},
                 rows});
}

TEST(Views, PublishTheirTables) {
    Host host;
    expectTable(only(host.ei(kController)), {"CreationClassName", "Name"},
                {{{"CreationClassName", "string", "QNVC_VXController"},
                  {"Name", "string", "vmwControllerQNVX1"},
                  {"ElementName", "string", "QN Vorplex Array V8 Controller : Slot 3 : QNAS1"},
                  {"HealthState", "uint16", 5}}});
    expectTable(only(host.ei(kFirmware)), {"InstanceID"},
                {{{"InstanceID", "string", "QNV:Vorplex Array Controller QNVX1"},
                  {"ElementName", "string", "Vorplex Array Controller QNVX1"},
                  {"Caption", "string", "Vorplex Array Controller QNVX1 Firmware"},
                  {"Name", "string", "Vorplex Array Controller QNVX1 Firmware"},
                  {"VersionString", "string", "6.34"},
                  {"Manufacturer", "string", "QN"}}});
    expectDevice(
        only(host.ei(kBattery)), "Battery on QNVX1",
        {{"ElementName", "string", "Battery on QNVX1"}, {"HealthState", "uint16", 5}, {"BatteryStatus", "uint16", 3}});
    expectDevice(only(host.ei(kVolume)), "QNVC_VXStorageVolume-LD7D3456",
                 {{"HealthState", "uint16", 5},
                  {"BlockSize", "uint64", 512},
                  {"NumberOfBlocks", "uint64", 2344247136},
                  {"ElementName", "string", "Logical Volume 1 on QNVX1 : RAID 5 : 1117GB : Disk 1,2,3,4"}});
    expectDevice(host.ei(kExtent).at(1), "QNVC_VXStorageExtent-QK600SAS-9XF02",
                 {{"Caption", "string", "Disk 2 on QNVX1"},
                  {"HealthState", "uint16", 5},
                  {"BlockSize", "uint64", 512},
                  {"NumberOfBlocks", "uint64", 1172123568},
                  {"ElementName", "string", "Disk 2 on QNVX1 : Port 1I Box 1 Bay 2 : 558GB : Data Disk"},
                  {"Primordial", "boolean", true},
                  {"Name", "string", "9XF02"}});
}

TEST(Views, ShowAChangeWithoutWaitingForAPass) {
    Machine machine = Machine::example();
    Host host(machine);
    machine.controller()
        .set({{"ControllerOperationalStatus", 3}, {"BatteryStatus", 2}, {"FWVersion", kAbsent}})
        .setDrive(0, {{"Status", 3}})
        .setLogicalDrive(0, {{"Status", 3}});
    host.save(machine);

    for (const char* className : {kController, kBattery, kVolume, kExtent}) {
        EXPECT_EQ(host.ei(className).at(0)["HealthState"], 20) << className;
    }
    EXPECT_FALSE(only(host.ei(kFirmware)).has("VersionString"));
}

TEST(Views, OnePastTheEndOfItsListKeepsItsKeysAndAShortText) {
    Machine machine = Machine::bare();
    machine.addController().addDrives(1).addLogicalDrive(0, {0}, {}, {{"SerialNumber", " L D "}});
    Host host(machine);
    host.loadProviders();
    machine.controller().removeLogicalDrive(0).removeDrive(0);
    host.save(machine);

    expectDevice(only(host.ei(kVolume)), "QNVC_VXStorageVolume-LD",
                 {{"ElementName", "string", "Logical Volume 1 on QNVX1"}});
    expectDevice(only(host.ei(kExtent)), "QNVC_VXStorageExtent-QK600SAS-D1-0",
                 {{"Caption", "string", "Disk 1 on QNVX1"},
                  {"ElementName", "string", "Disk 1 on QNVX1"},
                  {"Primordial", "boolean", true},
                  {"Name", "string", ""}});
}

TEST(ControllerView, ShowsSlotAndHealth) {
    expectOfControllers(
        kController,
        {
            {{{"Model", "M"}, {"PCISlotNumber", 0}}, {{"ElementName", "QN M Controller : Embedded : QNAS1"}}},
            {{{"Model", "M"}, {"PCISlotNumber", -1}}, {{"ElementName", "QN M Controller : QNAS2"}}},
            {{{"Model", kAbsent}, {"PCISlotNumber", kAbsent}}, {{"ElementName", "QN  Controller : QNAS3"}}},
            {{{"ControllerOperationalStatus", 2}}, {{"HealthState", 10}}},
            {{{"ControllerOperationalStatus", 4}}, {{"HealthState", 0}}},
            {{{"ControllerOperationalStatus", kAbsent}}, {{"HealthState", 0}}},
        });
}

TEST(ControllerView, AsksForOneRescanAfterEachChangeOfItsOwnDrives) {
    Machine machine = Machine::bare();
    machine.addController().addDrives(1);
    machine.addController().addDrives(1);
    Host host(machine, verbose());
    const auto logOfPass = [&] {
        const std::size_t logged = host.log().size();
        host.work();
        return host.log().substr(logged);
    };
    using testing::HasSubstr;
    EXPECT_THAT(logOfPass(), Not(HasSubstr("needs rescan")));

    machine.controller(2).addDrives(1);
    host.save(machine);
    EXPECT_THAT(logOfPass(),
                AllOf(HasSubstr("Internal controller 2 needs rescan."), Not(HasSubstr("controller 1 needs"))));
    EXPECT_THAT(logOfPass(), Not(HasSubstr("needs rescan")));
}

TEST(BatteryView, ShowsHealthAndCharge) {
    expectOfControllers(kBattery, {
                                      {{{"BatteryStatus", 2}}, {{"HealthState", 20}, {"BatteryStatus", 2}}},
                                      {{{"BatteryStatus", 3}}, {{"HealthState", 10}, {"BatteryStatus", 11}}},
                                      {{{"BatteryStatus", 4}}, {{"HealthState", 0}, {"BatteryStatus", 2}}},
                                      {{{"BatteryStatus", kAbsent}}, {{"HealthState", 0}, {"BatteryStatus", 2}}},
                                  });
}

TEST(VolumeView, ShowsStatusAndMembers) {
    const auto text = [](int number, const char* rest) {
        return "Logical Volume " + std::to_string(number) + " on QNVX1 : RAID 5 : 1117GB" + rest;
    };
    expectOfLogicalDrives(
        kVolume,
        {
            {{{"Status", 1}}, {{"HealthState", 0}, {"ElementName", text(1, " : Disk 1")}}},
            {{{"Status", 3}}, {{"HealthState", 20}, {"ElementName", text(2, " : Disk 1 : Failed")}}},
            {{{"Status", 4}}, {{"HealthState", 20}, {"ElementName", text(3, " : Disk 1 : All Paths Failed")}}},
            {{{"Status", 0x800A}}, {{"HealthState", 10}, {"ElementName", text(4, " : Disk 1 : Needs Attention")}}},
            {{{"Status", 0x800B}}, {{"HealthState", 10}, {"ElementName", text(5, " : Disk 1")}}},
            {{{"Status", 0x800D}}, {{"HealthState", 10}, {"ElementName", text(6, " : Disk 1 : Path Failed")}}},
            {{{"DataDisks", {12, 99, 11}}, {"SpareDisks", {10}}}, {{"ElementName", text(7, " : Disk 3,2,1")}}},
            {{{"DataDisks", {99}}}, {{"ElementName", text(8, "")}}},
        });
}

TEST(ExtentView, ShowsUseAndStatus) {
    const auto text = [](const std::string& number, const char* rest) {
        return "Disk " + number + " on QNVX1 : Port 1I Box 1 Bay " + number + " : 558GB" + rest;
    };
    expectOfDrives(
        kExtent, {
                     {{{"Status", 2}},
                      {{"HealthState", 10}, {"ElementName", text("1", " : Unassigned Disk : Predictive Failure")}}},
                     {{{"Status", 3}, {"Configuration", 3}},
                      {{"HealthState", 20}, {"ElementName", text("2", " : Spare Disk : Disk Error")}}},
                     {{{"Status", 0x8005}, {"Configuration", 4}}, {{"HealthState", 0}, {"ElementName", text("3", "")}}},
                     {{{"Configuration", 0}, {"EnclosureBoxNumber", 7}, {"Box", 1}}, {{"ElementName", text("4", "")}}},
                 });
}

TEST(ExtentView, OfADriveWithoutSerialNumberIsNamedByItsPosition) {
    expectOfDrives(
        kExtent, {
                     {{{"SerialNumber", ""}}, {{"DeviceID", "Disk 1on QNVX1"}}},
                     {{{"SerialNumber", " "}}, {{"DeviceID", "Disk 2on QNVX1"}}},
                     {{{"SerialNumber", " S N"}}, {{"DeviceID", "QNVC_VXStorageExtent-QK600SAS-SN"}, {"Name", " S N"}}},
                 });
}

TEST(Views, TheCapacityIsInWholeGigabytesWhateverTheBlockSize) {
    struct Size {
        std::uint64_t blocks;
        std::uint32_t blockSize;
        const char* text;
    };
    const std::vector<Size> sizes = {{600ULL << 20, 512, " : 300GB"},
                                     {(2ULL << 20) - 1, 512, " : 0GB"},
                                     {1048575, 4096, " : 3GB"},
                                     {1ULL << 62, 4096, " : 17592186044416GB"},
                                     {UINT64_MAX, 1U << 31, " : 36893488147419103230GB"}};
    Machine machine = Machine::bare();
    for (const Size& size : sizes) {
        const Fields fields = {{"TotalBlocks", size.blocks}, {"BlockSize", size.blockSize}};
        machine.addController().addDrive(0, fields).addLogicalDrive(0, {0}, {}, fields);
    }
    Host host(machine);
    for (const char* className : {kVolume, kExtent}) {
        const Instances views = host.ei(className);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_THAT(views.at(i)["ElementName"].text(), testing::HasSubstr(sizes[i].text));
        }
    }
}

} // namespace
} // namespace VkrTest
