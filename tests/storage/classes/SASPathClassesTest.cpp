// The ports and endpoints at both ends of a SAS path, and the association that joins them.
#include "ComponentCases.h"

namespace VkrTest {
namespace {

constexpr const char* kInitiator = "VKR_VXISASSCSIProtocolEndpoint";
constexpr const char* kTarget = "VKR_VXTSASSCSIProtocolEndpoint";
constexpr const char* kPath = "VKR_VXSCSIInitiatorTargetLogicalUnitPath";

Rows portRows(const char* caption) {
    return {{"PortType", "uint16", 94}, {"ElementName", "string", caption}, {"Caption", "string", caption}};
}

Rows endpointRows(const char* caption, int role) {
    return {{"ElementName", "string", caption},
            {"Caption", "string", caption},
            {"ProtocolIFType", "uint16", 1},
            {"OtherTypeDescription", "string", "SCSI"},
            {"Role", "uint16", role}};
}

TEST(Initiators, PublishTheirTables) {
    Host host;
    expectTable(host.ei("VKR_VXISASPort").at(1), componentKeyNames("DeviceID"),
                {componentKeys("VKR_VXISASPort", "DeviceID", "VX0A1234:2I"),
                 portRows("Port:2I"),
                 {{"OperationalStatus", "uint16[]", {2}},
                  {"HealthState", "uint16", 5},
                  {"StatusDescriptions", "string[]", {"Controller port is operating properly"}}},
                 stateRows(),
                 {{"UsageRestriction", "uint16", 4}}});
    expectTable(host.ei(kInitiator).at(1), componentKeyNames("Name"),
                {componentKeys(kInitiator, "Name", "VX0A1234:2I"), endpointRows("Protocol Endpoint for Port:2I", 2),
                 workingRows("Endpoint is operating properly")});
}

TEST(Initiators, AreNamedByTheirClassOnlyWhenTheSerialNumberCannotBeRead) {
    for (const auto& [className, key] : {std::pair{"VKR_VXISASPort", "DeviceID"}, std::pair{kInitiator, "Name"}}) {
        expectOfControllers(className,
                            {
                                {{{"ControllerSerialNumber", ""}}, {{key, ":1I"}}},
                                {{{"ControllerSerialNumber", kAbsent}}, {{key, std::string(className) + ":2:1I"}}},
                            });
    }
}

TEST(Targets, PublishTheirTables) {
    Host host;
    expectTable(host.ei("VKR_VXTSASPort").at(0), componentKeyNames("DeviceID"),
                {componentKeys("VKR_VXTSASPort", "DeviceID", "QK600SAS-9XF01:0"),
                 portRows("0"),
                 workingRows("Target port is operating properly"),
                 {{"UsageRestriction", "uint16", 4}}});
    expectTable(host.ei(kTarget).at(0), componentKeyNames("Name"),
                {componentKeys(kTarget, "Name", "QK600SAS-9XF01:0"),
                 endpointRows("Protocol Endpoint for 0", 3),
                 workingRows("Endpoint is operating properly"),
                 {{"Path", "uint16", 2}}});
}

TEST(Targets, AreNamedByTheirPlaceWhenTheSerialNumberIsEmptyOrBlank) {
    for (const auto& [className, key] : {std::pair{"VKR_VXTSASPort", "DeviceID"}, std::pair{kTarget, "Name"}}) {
        expectOfDrives(className, {
                                      {{{"Model", " DISK\tMODEL 1"}, {"SerialNumber", "S\vN\f 4\r\n2 "}},
                                       {{key, "DISKMODEL1-SN42:0"}}},
                                      {{{"SerialNumber", ""}, {"EnclosureBoxNumber", 4}}, {{key, "1I:4:2:0"}}},
                                      {{{"SerialNumber", " "}}, {{key, "1I:1:3:0"}}},
                                      {{{"SerialNumber", " \t"}}, {{key, "1I:1:4:0"}}},
                                  });
    }
}

TEST(SCSIPath, JoinsEachTargetToTheInitiatorOnItsPortAndToTheExtent) {
    constexpr int kWideStatus = 0x10003;
    Machine machine = Machine::bare();
    machine.addController().addDrive(
        0, {{"Paths", {record({{"Port", "2I"}, {"Status", 2}}), record({{"Port", "1I"}, {"Status", kWideStatus}})}}});
    Host host(machine);
    const std::string initiator = only(where(host.ei(kInitiator), "Name", "VX1:1I")).path;
    const Instance target = only(where(host.ei(kTarget), "Name", "QK600SAS-D1-0:1"));
    const std::string extent = only(host.ei("VKR_VXStorageExtent")).path;

    const Instances paths = host.ei(kPath);
    ASSERT_EQ(valuesOf(paths, "State"), Value({2, kWideStatus}));
    EXPECT_THAT(paths[1], PropertiesAre({{"Initiator", "ref", initiator},
                                         {"Target", "ref", target.path},
                                         {"LogicalUnit", "ref", extent},
                                         {"State", "uint32", kWideStatus}}));
    EXPECT_THAT(paths[1].path, testing::ContainsRegex("Path.Initiator=.*,Target=.*,LogicalUnit="));
    EXPECT_THAT(target, HasValues({{"Path", 3}, {"Caption", "Protocol Endpoint for 1"}}));
    EXPECT_EQ(host.ain(target.path, {"--assoc-class", kPath}), Paths({initiator, extent}));
    EXPECT_EQ(host.ain(initiator, {"--assoc-class", kPath}), Paths({target.path, extent}));
}

} // namespace
} // namespace VkrTest
