// The classes of which every enclosure has one.
#include "ComponentCases.h"

namespace VkrTest {
namespace {

// Combines the ports from Paths with BoxNumber, and so does not contain the enclosure's own number
// 7.
constexpr const char* kUserText = "Port 1I,2I Box 5";

/// Enclosure 7 of the second controller, which calls itself box 5.
class EnclosureTables : public testing::Test {
protected:
    // Loads the providers before a test body runs, so that a test which changes the machine starts
    // from readings of the original one.
    EnclosureTables() { _host.loadProviders(); }

    // The numbers are chosen to differ: controller 2, enclosure 7 and box 5. A key of "2-7"
    // therefore proves that the enclosure number is used and not the box number. The first
    // controller stays without an enclosure.
    static Machine withEnclosure() {
        Machine machine = Machine::bare();
        machine.addController();
        machine.addController().addEnclosure(7, {{"BoxNumber", 5}, {"Paths", pathsOn({"1I", "2I"}, 5)}});
        return machine;
    }

    Instance instanceOf(const char* className) { return only(_host.ei(className)); }

    // Has to be declared before _host, which is initialised from it; members are initialised in
    // order of declaration.
    Machine _machine = withEnclosure();
    Host _host{_machine};
};

// Both packages describe the same enclosure but name it differently. The enclosure has the bare
// "2-7" as Tag and the port text as Name; the cage puts its class name before the Tag and uses the
// serial number as Name.
TEST_F(EnclosureTables, Packages) {
    const Rows make = {{"Manufacturer", "string", "QN"}, {"Model", "string", "Q200 Backplane"}};
    expectTable(instanceOf("VKR_VXStorageEnclosure"), {"CreationClassName", "Tag"},
                {{{"CreationClassName", "string", "VKR_VXStorageEnclosure"},
                  {"Tag", "string", "2-7"},
                  {"SerialNumber", "string", "EN2-7"},
                  {"ElementName", "string", kUserText},
                  {"Name", "string", kUserText}},
                 make,
                 packageRows("Vorplex Array Enclosure Physical Package"),
                 {{"Location", "uint16", 1}}});
    expectTable(instanceOf("VKR_VXDriveCage"), {"CreationClassName", "Tag"},
                {{{"CreationClassName", "string", "VKR_VXDriveCage"},
                  {"Tag", "string", "VKR_VXDriveCage-2-7"},
                  {"SerialNumber", "string", "EN2-7"},
                  {"Name", "string", "EN2-7"},
                  {"ElementName", "string", "Port: 1I,2I"}},
                 make,
                 packageRows("Vorplex Array Drive Cage"),
                 {{"BackplaneSpeed", "uint16", 3}, {"DriveBays", "uint32", 8}, {"DuplexLocation", "uint16", 0}}});
}

// The first entry of OperationalStatus is the overall status; the second follows the fan status,
// as the health test below shows.
TEST_F(EnclosureTables, Processor) {
    expectTable(instanceOf("VKR_VXStorageEnclosureProcessor"), {"CreationClassName", "Name"},
                {{{"CreationClassName", "string", "VKR_VXStorageEnclosureProcessor"},
                  {"Name", "string", "2-7"},
                  {"NameFormat", "string", "Other"},
                  {"ElementName", "string", kUserText},
                  {"IdentifyingDescriptions", "string[]", {"Other Vendor Specific Name"}},
                  {"OtherIdentifyingInfo", "string[]", {"1I,2I:5"}},
                  {"HealthState", "uint16", 5},
                  {"OperationalStatus", "uint16[]", {2, 0x8001, 0x8006, 0x8009}}},
                 stateRows(),
                 {{"Dedicated", "uint16[]", {2}}, {"OtherDedicatedDescriptions", "string[]", {"SDE"}}}});
}

TEST_F(EnclosureTables, Locations) {
    expectTable(instanceOf("VKR_VXStorageEnclosureLocation"), {"Name", "PhysicalPosition"},
                {{{"Name", "string", "VKR_VXStorageEnclosureLocation"}, {"PhysicalPosition", "string", "2-7"}},
                 captionRows(kUserText),
                 {{"ElementLocationTag", "string", "Internal"}, {"ElementLocationTagDesc", "uint16", 19}}});
    // LocationInformation and LocationInfoDesc run in parallel, with one 13 for each port.
    expectTable(instanceOf("VKR_VXDriveCageLocation"), {"Name", "PhysicalPosition"},
                {{{"Name", "string", "VKR_VXDriveCageLocation"}, {"PhysicalPosition", "string", "2-7"}},
                 captionRows("Drive Cage"),
                 {{"ElementLocationTag", "string", "Non Duplex"},
                  {"ElementLocationTagDesc", "uint16", 22},
                  {"LocationInformation", "string[]", {"1I", "2I"}},
                  {"LocationInfoDesc", "uint16[]", {13, 13}}}});
}

// The version "1.18" is split at the dot into 1 and 18. ElementName is the enclosure's model here,
// not the text that the other naming rows share.
TEST_F(EnclosureTables, Firmware) {
    const char* text = "Storage Enclosure Processor Firmware";
    expectTable(instanceOf("VKR_VXEnclosureFirmware"), {"InstanceID"},
                {{{"InstanceID", "string", "QNV:VKR_VXEnclosureFirmware-2-7"},
                  {"Caption", "string", text},
                  {"Name", "string", text},
                  {"Description", "string", text},
                  {"Manufacturer", "string", "QN"},
                  {"Classifications", "uint16[]", {10}},
                  {"ClassificationDescriptions", "string[]", {text}},
                  {"VersionString", "string", "1.18"},
                  {"MajorVersion", "uint16", 1},
                  {"MinorVersion", "uint16", 18},
                  {"IsEntity", "boolean", true},
                  {"ElementName", "string", "Q200 Backplane"},
                  {"TargetTypes", "string[]", {"Q200 Backplane"}},
                  {"IdentityInfoType", "string[]", {"CIM:SoftwareFamily", "QNV:SoftwareCategory"}},
                  {"IdentityInfoValue", "string[]", {"QNV:Q200 Backplane", "Storage Device"}}}});
}

// After a change of ports, the location's LocationInformation must keep the old 1I and 2I, while
// its tag and the other classes show the new state.
TEST_F(EnclosureTables, AllButTheCageLocationsPortsFollowAChange) {
    _machine.controller(2).setEnclosure(
        7,
        {{"Paths", pathsOn({"1E"}, 5)}, {"FWVersion", ""}, {"Model", ""}, {"Manufacturer", ""}, {"DuplexLocation", 1}});
    // Save and work belong together: the first supplies the new machine, the second makes the
    // providers take up its readings.
    _host.save(_machine);
    _host.work();

    EXPECT_THAT(instanceOf("VKR_VXStorageEnclosure"), HasValues({{"Name", "Port 1E Box 5"}, {"Location", 2}}));
    EXPECT_EQ(instanceOf("VKR_VXStorageEnclosureProcessor")["OtherIdentifyingInfo"], Value{"1E:5"});
    EXPECT_EQ(instanceOf("VKR_VXStorageEnclosureLocation")["ElementLocationTag"], "External");
    EXPECT_EQ(instanceOf("VKR_VXDriveCage")["ElementName"], "Port: 1E");
    // Both kinds of property in one instance: DuplexLocation 1 has arrived as "Duplex Top", but
    // the ports are still those from loading.
    EXPECT_THAT(instanceOf("VKR_VXDriveCageLocation"),
                HasValues({{"ElementLocationTag", "Duplex Top"}, {"LocationInformation", {"1I", "2I"}}}));
    // Of the 15 firmware rows, eight vanish with the empty version, model and manufacturer.
    // TargetTypes is among them, unlike drive firmware, which keeps it with an empty string.
    EXPECT_EQ(instanceOf("VKR_VXEnclosureFirmware").names(),
              Words({"InstanceID", "Caption", "Name", "Description", "Classifications", "ClassificationDescriptions",
                     "IsEntity"}));
}

// The enclosure writes "N/A" for an empty manufacturer or model, while the cage leaves both out.
// Without paths the enclosure's Name is empty and its Location 0, but the cage's ElementName keeps
// the bare "Port: " with its trailing space.
TEST(EnclosureClasses, EachPackageHasItsOwnWayWithEmptyTexts) {
    const Fields empty = {{"SerialNumber", ""}, {"Manufacturer", ""}, {"Model", ""}, {"Paths", {}}};
    expectOfEnclosures(
        "VKR_VXStorageEnclosure",
        {{empty, {{"SerialNumber", "N/A"}, {"Manufacturer", "N/A"}, {"Model", "N/A"}, {"Name", ""}, {"Location", 0}}}});
    expectOfEnclosures("VKR_VXDriveCage", {{empty,
                                            {{"SerialNumber", "N/A"},
                                             {"Name", "N/A"},
                                             {"Manufacturer", kAbsent},
                                             {"Model", kAbsent},
                                             {"ElementName", "Port: "}}}});
}

// Overall status 3 gives health 10 and 6 gives 20; 4 is not passed on and yields 0 for both health
// and code. The fan case keeps health 5: 0x18003 is cut to its low 16 bits, 0x8003, and changes
// only the second code.
TEST(EnclosureClasses, OnlyTheOverallStatusDecidesTheProcessorsHealth) {
    expectOfEnclosures(
        "VKR_VXStorageEnclosureProcessor",
        {
            {{{"OverallStatus", 3}}, {{"HealthState", 10}, {"OperationalStatus", {3, 0x8001, 0x8006, 0x8009}}}},
            {{{"OverallStatus", 6}}, {{"HealthState", 20}, {"OperationalStatus", {6, 0x8001, 0x8006, 0x8009}}}},
            {{{"OverallStatus", 4}}, {{"HealthState", 0}, {"OperationalStatus", {0, 0x8001, 0x8006, 0x8009}}}},
            {{{"FanStatus", 0x18003}}, {{"HealthState", 5}, {"OperationalStatus", {2, 0x8003, 0x8006, 0x8009}}}},
        });
}

// The letter of the port decides, and case matters: "1X" counts as external and "1i" as unknown.
// With "1E" and "2I" together the internal port wins, although it comes second.
TEST(EnclosureClasses, LocationsAreTaggedByPortLetterAndDuplexPosition) {
    expectOfEnclosures("VKR_VXStorageEnclosureLocation",
                       {
                           {{{"Paths", pathsOn({"1X"})}}, {{"ElementLocationTag", "External"}}},
                           {{{"Paths", pathsOn({"1E", "2I"})}}, {{"ElementLocationTag", "Internal"}}},
                           {{{"Paths", pathsOn({"1i"})}}, {{"ElementLocationTag", "Unknown"}}},
                       });
    // Duplex position 3 has no tag text, yet ElementLocationTagDesc stays at 22. Without paths,
    // the two port arrays are present but empty.
    expectOfEnclosures("VKR_VXDriveCageLocation",
                       {
                           {{{"DuplexLocation", 2}}, {{"ElementLocationTag", "Duplex Bottom"}}},
                           {{{"DuplexLocation", 3}}, {{"ElementLocationTag", kAbsent}, {"ElementLocationTagDesc", 22}}},
                           {{{"Paths", {}}}, {{"LocationInformation", {}}, {"LocationInfoDesc", {}}}},
                       });
}

} // namespace
} // namespace VkrTest
