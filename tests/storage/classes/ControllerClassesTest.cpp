// The classes of which every controller has one, other than its array system.
#include "ComponentCases.h"

namespace VkrTest {
namespace {

constexpr const char* kCaption = "Vorplex Array in Slot 3";

TEST(ArrayController, PublishesItsTable) {
    // No two numbers are equal, so that a property that is fed by the wrong getter shows.
    Machine machine = Machine::example();
    machine.controller().set({{"RDGSupportedType", 11},
                              {"RebuildPriority", 12},
                              {"BatteryStatus", 13},
                              {"CacheBoardPresent", 14},
                              {"CacheHasBattery", 15},
                              {"CacheParityReadErrors", 70000},
                              {"CacheParityWriteErrors", 70001},
                              {"ExpandPriority", 16},
                              {"NumberOfSASPorts", 17},
                              {"NumberOfSASInternalPorts", 18},
                              {"NumberOfSASExternalPorts", 19},
                              {"CacheBackupPowerSource", 20},
                              {"CacheStatus", 21},
                              {"CacheState", 22},
                              {"ControllerStatus", 23}});
    Host host(machine);
    expectTable(only(host.ei("VKR_VXArrayController")), {"CreationClassName", "Name"},
                {{{"CreationClassName", "string", "VKR_VXArrayController"},
                  {"ElementName", "string", kCaption},
                  {"Name", "string", "VX0A1234"},
                  {"NameFormat", "string", "Other"},
                  {"OtherIdentifyingInfo", "string[]", {kCaption}},
                  {"IdentifyingDescriptions", "string[]", {"Other Vendor Specific Name"}}},
                 workingRows("Array controller is operating properly"),
                 {{"Dedicated", "uint16[]", {0}},
                  {"RDGSupported", "uint16", 11},
                  {"RebuildPriority", "uint16", 12},
                  {"BatteryStatus", "uint16", 13},
                  {"CacheBoardPresent", "uint16", 14},
                  {"CacheHasBattery", "uint16", 15},
                  {"CacheParityReadErrors", "uint32", 70000},
                  {"CacheParityWriteErrors", "uint32", 70001},
                  {"CacheReadPercent", "uint16", 25},
                  {"CacheWritePercent", "uint16", 75},
                  {"CacheSerialNumber", "string", "VC0B5678"},
                  {"CacheSizeTotal", "uint32", 1073741824},
                  {"ExpandPriority", "uint16", 16},
                  {"NumberOfPorts", "uint16", 17},
                  {"NumberOfInternalPorts", "uint16", 18},
                  {"NumberOfExternalPorts", "uint16", 19},
                  {"AcceleratorBackupPowerSource", "uint16", 20},
                  {"CacheStatus", "uint16", 21},
                  {"CacheState", "uint16", 22},
                  {"ControllerStatus", "uint16", 23}}});
}

TEST(ControllerClasses, TheArrayAndPortControllersFollowTheOperationalStatus) {
    for (const auto& [className, subject] : {std::pair{"VKR_VXArrayController", std::string("Array controller")},
                                             std::pair{"VKR_VXPortController", std::string("Port controller")}}) {
        const Fields unknown = {
            {"OperationalStatus", {0}}, {"HealthState", 0}, {"StatusDescriptions", {subject + " Unknown"}}};
        expectOfControllers(
            className,
            {
                {{{"ControllerOperationalStatus", 2}},
                 {{"OperationalStatus", {3}}, {"HealthState", 10}, {"StatusDescriptions", {subject + " Degraded"}}}},
                {{{"ControllerOperationalStatus", 3}},
                 {{"OperationalStatus", {6}}, {"HealthState", 20}, {"StatusDescriptions", {subject + " Failed"}}}},
                {{{"ControllerOperationalStatus", 4}}, unknown},
                {{{"ControllerOperationalStatus", 6}}, unknown},
                {{{"ControllerOperationalStatus", kAbsent}}, unknown},
            });
    }
}

TEST(ControllerClasses, OnlySomeCaptionsSayExternal) {
    Machine machine = Machine::bare();
    machine.addController({{"Physloc", physloc(0, 0)}});
    Host host(machine);
    for (const char* className : {"VKR_VXDAPort", "VKR_VXSCSIProtocolController", "VKR_VXArraySystemLocation",
                                  "VKR_VXArrayControllerLocation"}) {
        EXPECT_EQ(only(host.ei(className))["ElementName"], "Vorplex Array External No Slot") << className;
    }
    for (const char* className :
         {"VKR_VXArrayController", "VKR_VXPhysicalPackage", "VKR_VXArrayControllerPhysicalPackage", "VKR_VXProduct",
          "VKR_VXPortController", "VKR_VXSCSIProtocolEndpoint"}) {
        EXPECT_EQ(only(host.ei(className))["ElementName"], "Vorplex Array No Slot") << className;
    }
}

TEST(ControllerClasses, ControllersWhoseGettersAllFailStayApartAndPublishNothingUnread) {
    Machine machine = Machine::bare();
    machine.set({{"Controllers", {record({}), record({})}}});
    Host host(machine);
    expectConsistentModel(host);

    const auto second = [&](const char* className) { return host.ei(className).at(1); };
    EXPECT_EQ(second("VKR_VXArrayController").names().back(), "Dedicated");
    EXPECT_EQ(second("VKR_VXFirmware").names(),
              Words({"InstanceID", "Caption", "Name", "Description", "IsEntity", "Classifications",
                     "ClassificationDescriptions", "OperationalStatus", "StatusDescriptions", "HealthState"}));
    EXPECT_THAT(second("VKR_VXPhysicalPackage"), HasValues({{"Tag", "UNKNOWN-2"},
                                                            {"ElementName", "Vorplex Array Unknown No Slot"},
                                                            {"SerialNumber", kAbsent},
                                                            {"Name", kAbsent},
                                                            {"Manufacturer", kAbsent},
                                                            {"Model", kAbsent}}));
    EXPECT_THAT(second("VKR_VXProduct"),
                HasValues({{"IdentifyingNumber", "VKR_VXProduct-2"}, {"Name", "UNKNOWN"}, {"Version", "UNKNOWN"}}));
    EXPECT_THAT(second("VKR_VXPortController"), HasValues({{"SystemName", "UNKNOWN-2"},
                                                           {"DeviceID", "VKR_VXPortController-2"},
                                                           {"OtherControllerType", kAbsent}}));
    EXPECT_THAT(second("VKR_VXDAPort"),
                HasValues({{"DeviceID", "VKR_VXDAPort-2"}, {"PortType", 1}, {"OperationalStatus", {0}}}));
    EXPECT_EQ(second("VKR_VXSCSIProtocolEndpoint")["Name"], "VKR_VXSCSIProtocolEndpoint-2");
    EXPECT_EQ(second("VKR_VXSCSIProtocolController")["DeviceID"], "VKR_VXSCSIProtocolController-2");
}

TEST(ControllerPackages, PublishTheSameValuesInTheirOwnOrder) {
    Host host;
    const Rows caption = {{"ElementName", "string", kCaption}};
    const Rows serialNumber = {{"SerialNumber", "string", "VX0A1234"}, {"Name", "string", "VX0A1234"}};
    const auto expectPackage = [&](const char* className, const Rows& first, const Rows& second) {
        expectTable(only(host.ei(className)), {"CreationClassName", "Tag"},
                    {{{"CreationClassName", "string", className}, {"Tag", "string", "VX0A1234"}},
                     first,
                     second,
                     {{"Manufacturer", "string", "QN"}, {"Model", "string", "Vorplex Array V8"}},
                     packageRows("Host Based RAID Controller")});
    };
    expectPackage("VKR_VXPhysicalPackage", caption, serialNumber);
    expectPackage("VKR_VXArrayControllerPhysicalPackage", serialNumber, caption);
}

TEST(ControllerPackages, APlaceholderIsANameButNoSerialNumber) {
    expectOfControllers("VKR_VXPhysicalPackage", {
                                                     {{{"ControllerSerialNumber", "xNoSerialNum1"}},
                                                      {{"SerialNumber", kAbsent}, {"Name", "xNoSerialNum1"}}},
                                                     {{{"ControllerSerialNumber", ""}, {"Model", ""}},
                                                      {{"Tag", "PCISLOT-2"}, {"SerialNumber", ""}, {"Model", ""}}},
                                                 });
}

TEST(Product, PublishesItsTableAndMovesWithTheFirmware) {
    Machine machine = Machine::example();
    Host host(machine);
    const Instance before = only(host.ei("VKR_VXProduct"));
    expectTable(before, {"IdentifyingNumber", "Name", "Vendor", "Version"},
                {{{"ElementName", "string", kCaption},
                  {"IdentifyingNumber", "string", "VKR_VXProduct-1"},
                  {"Name", "string", "Vorplex Array V8"},
                  {"Vendor", "string", "QN"},
                  {"Version", "string", "6.34"}}});

    machine.controller().set({{"FWVersion", "7.0"}});
    host.save(machine);
    EXPECT_EQ(host.gi(before.path), before) << "the last snapshot holds until the next pass";
    host.work();
    EXPECT_EQ(host.send({"gi", before.path}).status, 6);
    EXPECT_EQ(host.gi(host.ein("VKR_VXProduct").at(0))["Version"], "7.0");
}

TEST(PortController, PublishesItsTable) {
    Host host;
    expectTable(only(host.ei("VKR_VXPortController")), componentKeyNames("DeviceID"),
                {{{"CreationClassName", "string", "VKR_VXPortController"},
                  {"SystemCreationClassName", "string", "VKR_VXArraySystem"},
                  {"SystemName", "string", "VX0A1234"},
                  {"ElementName", "string", kCaption},
                  {"DeviceID", "string", "VX0A1234"}},
                 workingRows("Port controller is operating properly"),
                 {{"ControllerType", "uint16", 1}, {"OtherControllerType", "string", "SAS/SATA"}}});
}

TEST(PortController, NamesItsTypeAndKeepsAnEmptySerialNumber) {
    expectOfControllers("VKR_VXPortController",
                        {
                            {{{"ControllerType", 1}}, {{"OtherControllerType", "SCSI"}}},
                            {{{"ControllerType", 3}}, {{"OtherControllerType", "SAS/SATA"}}},
                            {{{"ControllerType", 0}}, {{"OtherControllerType", "Unknown"}, {"ControllerType", 1}}},
                            {{{"ControllerSerialNumber", ""}}, {{"DeviceID", ""}, {"SystemName", "PCISLOT-4"}}},
                        });
}

TEST(ControllerLocations, PublishTheirTables) {
    Host host;
    const Rows tag = {{"ElementLocationTag", "string", "Slot 3"}, {"ElementLocationTagDesc", "uint16", 23}};
    const Rows codes = {{"LocationInfoDesc", "uint16[]", {3}}};
    const Rows texts = {{"LocationInformation", "string[]", {"3"}}};
    expectTable(only(host.ei("VKR_VXArraySystemLocation")), {"Name", "PhysicalPosition"},
                {{{"Name", "string", "PCISLOT-3"}, {"PhysicalPosition", "string", "3"}},
                 captionRows(kCaption),
                 tag,
                 codes,
                 texts});
    expectTable(only(host.ei("VKR_VXArrayControllerLocation")), {"Name", "PhysicalPosition"},
                {{{"Name", "string", "PCISLOT-3"}, {"PhysicalPosition", "string", "Slot 3"}},
                 captionRows(kCaption),
                 tag,
                 texts,
                 codes});
}

TEST(ControllerLocations, DifferOutsideASlot) {
    expectOfControllers(
        "VKR_VXArraySystemLocation",
        {
            {{{"Physloc", physloc(3, 9)}},
             {{"PhysicalPosition", "1"},
              {"ElementLocationTagDesc", 23},
              {"LocationInfoDesc", {3}},
              {"LocationInformation", {"0"}}}},
            {{{"Physloc", physloc(0, 0)}}, {{"Name", "EXTERNAL-2"}, {"ElementLocationTagDesc", 3}}},
            {{{"Physloc", kAbsent}},
             {{"PhysicalPosition", "3"}, {"Caption", "Vorplex Array Unknown No Slot"}, {"ElementLocationTagDesc", 3}}},
        });
    expectOfControllers(
        "VKR_VXArrayControllerLocation",
        {
            {{{"Physloc", physloc(3, 9)}},
             {{"PhysicalPosition", "Embedded"}, {"LocationInfoDesc", {0}}, {"LocationInformation", {"Embedded"}}}},
            {{{"Physloc", kAbsent}},
             {{"Name", "UNKNOWN-2"},
              {"Caption", "Vorplex Array in Slot UnknownNo Slot"},
              {"ElementLocationTagDesc", 23}}},
        });
}

TEST(HostSideClasses, PublishTheirTables) {
    Host host;
    expectTable(only(host.ei("VKR_VXDAPort")), componentKeyNames("DeviceID"),
                {componentKeys("VKR_VXDAPort", "DeviceID", "VX0A1234"),
                 {{"ElementName", "string", kCaption}, {"PortType", "uint16", 82}},
                 workingRows("Array port is operating properly"),
                 {{"UsageRestriction", "uint16", 2}}});
    expectTable(only(host.ei("VKR_VXSCSIProtocolEndpoint")), componentKeyNames("Name"),
                {componentKeys("VKR_VXSCSIProtocolEndpoint", "Name", "VX0A1234"),
                 {{"ElementName", "string", kCaption},
                  {"ProtocolIFType", "uint16", 1},
                  {"OtherTypeDescription", "string", "SCSI"},
                  {"ConnectionType", "uint16", 1},
                  {"OtherConnectionType", "string", "PCI"},
                  {"Role", "uint16", 3}},
                 workingRows("Endpoint is operating properly")});
    expectTable(only(host.ei("VKR_VXSCSIProtocolController")), componentKeyNames("DeviceID"),
                {componentKeys("VKR_VXSCSIProtocolController", "DeviceID", "VX0A1234"),
                 {{"ElementName", "string", kCaption}, {"MaxUnitsControlled", "uint32", 32}},
                 workingRows("Array protocol controller is operating properly")});
}

TEST(HostSideClasses, ThePortFollowsTheSlotAndTheBoardStatus) {
    expectOfControllers(
        "VKR_VXDAPort",
        {
            {{{"PCISlotNumber", 0}}, {{"PortType", 81}}},
            {{{"PCISlotNumber", -1}}, {{"PortType", 1}}},
            {{{"ControllerStatus", 3}},
             {{"OperationalStatus", {6}}, {"HealthState", 20}, {"StatusDescriptions", {"Array port Failed"}}}},
            {{{"ControllerStatus", 1}},
             {{"OperationalStatus", {0}}, {"HealthState", 0}, {"StatusDescriptions", {"Array port Unknown"}}}},
            {{{"ControllerOperationalStatus", 3}}, {{"OperationalStatus", {2}}}},
        });
}

TEST(ControllerFirmware, PublishesItsTable) {
    const char* text = "Array Controller Firmware";
    Host host;
    expectTable(only(host.ei("VKR_VXFirmware")), {"InstanceID"},
                {{{"InstanceID", "string", "QNV:VKR_VXFirmware-1"},
                  {"Caption", "string", text},
                  {"Name", "string", text},
                  {"Description", "string", text},
                  {"IsEntity", "boolean", true},
                  {"Manufacturer", "string", "QN"},
                  {"Classifications", "uint16[]", {10}},
                  {"ClassificationDescriptions", "string[]", {text}},
                  {"OperationalStatus", "uint16[]", {2}},
                  {"StatusDescriptions", "string[]", {"Array Firmware Status: OK"}},
                  {"HealthState", "uint16", 5},
                  {"VersionString", "string", "6.34"},
                  {"MajorVersion", "uint16", 6},
                  {"MinorVersion", "uint16", 34},
                  {"ElementName", "string", "Vorplex Array V8"},
                  {"TargetTypes", "string[]", {"Vorplex Array V8"}},
                  {"IdentityInfoType", "string[]", {"CIM:SoftwareFamily", "QNV:SoftwareCategory"}},
                  {"IdentityInfoValue", "string[]", {"QNV:Vorplex Array V8", "Storage Controller"}}}});
}

TEST(ControllerFirmware, TakesTextsAsRead) {
    expectOfControllers(
        "VKR_VXFirmware",
        {
            {{{"FWVersion", "B7"}}, {{"VersionString", "B7"}, {"MajorVersion", kAbsent}, {"MinorVersion", kAbsent}}},
            {{{"FWVersion", "70000.2"}}, {{"MajorVersion", kAbsent}, {"MinorVersion", 2}}},
            {{{"Model", ""}}, {{"ElementName", ""}, {"IdentityInfoValue", {"QNV:", "Storage Controller"}}}},
        });
}

} // namespace
} // namespace VkrTest
