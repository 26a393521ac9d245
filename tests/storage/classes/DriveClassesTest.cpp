// The classes of a physical drive: disk drive, extent, package, location, statistics and firmware.
#include "HostDriver.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace VkrTest {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

// Plays two parts below. It is what a raw reading of -1 turns into once a drive reports it as
// uint64, and as a statistics counter it is a reading that makes the property disappear.
constexpr std::uint64_t kAllOnes = std::numeric_limits<std::uint64_t>::max();
// Display text of the example server's first drive. The drive, its extent, its package and its
// statistics all show it, so a change to how bays are worded touches several tables here at once.
constexpr const char* kFirstBay = "Port 1I Box 1 Bay 1";

TEST(DriveClasses, DiskDriveProperties) {
    Host host;
    const Instances drives = host.ei("VKR_VXDiskDrive");
    // A wrong count must end the test here, because the lines below index drives[0] and drives[4]
    // without a further check.
    ASSERT_THAT(drives, SizeIs(5));
    // DeviceID is the model without its spaces, a hyphen and the serial number: "QK 600 SAS" and
    // "9XF01" give "QK600SAS-9XF01". The four keys of the path come back as the first four
    // properties below.
    EXPECT_EQ(drives[0].path, makePath("root/qnv:VKR_VXDiskDrive", {{"SystemCreationClassName", "VKR_VXArraySystem"},
                                                                    {"CreationClassName", "VKR_VXDiskDrive"},
                                                                    {"SystemName", "VX0A1234"},
                                                                    {"DeviceID", "QK600SAS-9XF01"}}));
    // HealthState 5 with OperationalStatus {2} is the result that the status map test further down
    // expects for raw status 1. Name is the serial number alone, while ElementName describes the
    // bay.
    EXPECT_THAT(drives[0], PropertiesAre({
                               {"SystemCreationClassName", "string", "VKR_VXArraySystem"},
                               {"CreationClassName", "string", "VKR_VXDiskDrive"},
                               {"SystemName", "string", "VX0A1234"},
                               {"DeviceID", "string", "QK600SAS-9XF01"},
                               {"Name", "string", "9XF01"},
                               {"ElementName", "string", kFirstBay},
                               {"HealthState", "uint16", 5},
                               {"OperationalStatus", "uint16[]", {2}},
                               {"StatusDescriptions", "string[]", {"Physical Disk is operating properly"}},
                               {"EnabledDefault", "uint16", 2},
                               {"EnabledState", "uint16", 5},
                               {"RequestedState", "uint16", 12},
                               {"TotalPowerOnHours", "uint64", 8123},
                               {"DriveConfiguration", "uint16", 2},
                               {"DriveHasMNPData", "boolean", true},
                               {"DriveInterface", "uint16", 3},
                               {"DrivePlacement", "uint16", 1},
                               {"DriveRotationalSpeed", "uint32", 10000},
                               {"NegotiatedDataWidth", "uint32", 1},
                               {"NegotiatedSpeed", "uint64", 6000000000},
                               {"TrellDriveCarrierAuthStatus", "uint16", 0},
                           }));

    // The table above has 21 rows with TotalPowerOnHours at index 12. The solid-state drive has
    // four SSD rows at indexes 12 to 15 in place of that one, which accounts for 21 - 1 + 4 = 24.
    const std::vector<Property>& ssd = drives[4].properties;
    // Must stay an assertion that ends the test: the iterators taken below reach up to begin() +
    // 17 and would be invalid on a shorter list.
    ASSERT_THAT(ssd, SizeIs(24));
    EXPECT_EQ(drives[4]["ElementName"], "Port 1I,2I Box 1 Bay 5");
    // The range is half open, so it covers indexes 12 to 16. DriveConfiguration is included to
    // show that the common properties resume directly after the SSD rows. A property added before
    // index 12 shifts this window.
    EXPECT_THAT(std::vector(ssd.begin() + 12, ssd.begin() + 17),
                ElementsAre(Property{"SSDTotalPowerOnHours", "uint64", 8123},
                            Property{"SSDPercentageEnduranceUsed", "uint64", 4},
                            Property{"SSDLifeRemaining", "uint64", 3100}, Property{"SSDWearStatus", "uint16", 0},
                            Property{"DriveConfiguration", "uint16", 1}));
}

// Asking for ElementName alone must still return the four key properties, and the object paths
// must be the same as without a property list.
TEST(DriveClasses, APropertyListKeepsTheKeys) {
    Host host;
    const Instances all = host.ei("VKR_VXDiskDrive");
    const Instances listed = host.ei("VKR_VXDiskDrive", {"--properties", "ElementName"});
    // Compared before the loop, so that a shortened result fails here; the loop alone would simply
    // run fewer times and pass.
    EXPECT_EQ(pathsOf(listed), pathsOf(all));
    for (const Instance& drive : listed) {
        EXPECT_THAT(drive.names(), ElementsAre("SystemCreationClassName", "CreationClassName", "SystemName", "DeviceID",
                                               "ElementName"));
    }
}

// The extent has the same DeviceID as its drive and differs from it in CreationClassName, so the
// two are told apart by class and not by device key. The sizes multiply to 1172123568 * 512 =
// 600127266816 bytes, in line with a 600 GB model.
TEST(DriveClasses, ExtentProperties) {
    EXPECT_THAT(Host().ei("VKR_VXStorageExtent").at(0),
                PropertiesAre({
                    {"SystemCreationClassName", "string", "VKR_VXArraySystem"},
                    {"CreationClassName", "string", "VKR_VXStorageExtent"},
                    {"SystemName", "string", "VX0A1234"},
                    {"DeviceID", "string", "QK600SAS-9XF01"},
                    {"Name", "string", "9XF01"},
                    {"ElementName", "string", kFirstBay},
                    {"HealthState", "uint16", 5},
                    {"OperationalStatus", "uint16[]", {2}},
                    {"StatusDescriptions", "string[]", {"Physical Disk is operating properly"}},
                    {"ExtentStatus", "uint16[]", {2}},
                    {"EnabledDefault", "uint16", 2},
                    {"EnabledState", "uint16", 5},
                    {"RequestedState", "uint16", 12},
                    {"BlockSize", "uint64", 512},
                    {"ConsumableBlocks", "uint64", 1172123568},
                    {"NumberOfBlocks", "uint64", 1172123568},
                    {"Primordial", "boolean", true},
                    {"TotalPowerOnHours", "uint64", 8123},
                }));
}

// HotSwappable true goes with RemovalConditions 4 here; the test of odd readings below has the
// counterpart, false with 3. The package's Tag is its class name followed by the same model and
// serial key that the drive uses as DeviceID.
TEST(DriveClasses, PackageAndLocationProperties) {
    Host host;
    EXPECT_THAT(host.ei("VKR_VXDiskPhysicalPackage").at(0),
                PropertiesAre({
                    {"CreationClassName", "string", "VKR_VXDiskPhysicalPackage"},
                    {"Tag", "string", "VKR_VXDiskPhysicalPackage-QK600SAS-9XF01"},
                    {"SerialNumber", "string", "9XF01"},
                    {"ElementName", "string", kFirstBay},
                    {"Name", "string", kFirstBay},
                    {"Manufacturer", "string", "QN"},
                    {"Model", "string", "QK 600 SAS"},
                    {"HotSwappable", "boolean", true},
                    {"RemovalConditions", "uint16", 4},
                    {"PartNumber", "string", "N/A"},
                    {"Version", "string", "N/A"},
                    {"Description", "string", "Vorplex Array Disk Drive Physical Package"},
                }));
    // One text fills Caption, Description and ElementName. It starts with the controller's model,
    // for which "UNKNOWN" stands in when the model is absent, as a later test shows.
    const char* text = "Vorplex Array V8 Physical Drive - Port 1I Box 1 Bay 2";
    // Index 1 is the drive in bay 2, so the tag "2" shows that the bay number is used and not the
    // zero-based index. PhysicalPosition is the serial number alone, without the model that
    // DeviceID has in front.
    EXPECT_THAT(host.ei("VKR_VXDiskDriveLocation").at(1), PropertiesAre({
                                                              {"Name", "string", "VKR_VXDiskDriveLocation"},
                                                              {"PhysicalPosition", "string", "9XF02"},
                                                              {"Caption", "string", text},
                                                              {"Description", "string", text},
                                                              {"ElementName", "string", text},
                                                              {"ElementLocationTag", "string", "2"},
                                                              {"ElementLocationTagDesc", "uint16", 20},
                                                          }));
}

// Gives 23 counters the distinct values 0 to 22, so that two counters swapped by mistake would
// show up as wrong values. AbortedCommands gets 0, which also proves that a counter of zero is
// still reported.
TEST(DriveClasses, StatisticsHoldTheReportedCountersInOrder) {
    const Words counters{"AbortedCommands",
                         "BadTargetErrors",
                         "ECCRecoveredReadErrors",
                         "FormatErrors",
                         "HardReadErrors",
                         "HardWriteErrors",
                         "HardwareErrors",
                         "HotPlugCount",
                         "MediaFailures",
                         "NotReadyErrors",
                         "OtherTimeOuts",
                         "SCSIBusFaults",
                         "SectorsRead",
                         "SectorsWritten",
                         "SeekCount",
                         "SeekErrors",
                         "SpinUpErrors",
                         "DRQTimeOuts",
                         "RetryRecoveredReadErrors",
                         "RetryRecoveredWriteErrors",
                         "FailedReadRecovers",
                         "FailedWriteRecovers",
                         "ServiceHours"};
    std::vector<Property> expected{{"InstanceID", "string", "VKR_VXMediaAccessStatData-QK600SAS-9XF01"},
                                   {"SampleInterval", "datetime", "00000000000000.000000:000"},
                                   {"ElementName", "string", kFirstBay}};
    // An ordered_json keeps insertion order, whereas a plain nlohmann::json object would sort the
    // counters by name.
    nlohmann::ordered_json readings;
    // Fills the input and the expectation from the same list, so a counter added to the list above
    // is fed in and expected in one step.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        readings[counters[i]] = i;
        expected.push_back({counters[i], "uint64", i});
    }
    // The drive at index 0 gets the full set. The one at index 2 gets only two counters, placed on
    // either side of the limit: the largest uint64 value and the value one below it.
    Machine machine = Machine::example();
    machine.controller()
        .setDrive(0, {{"DiskStatistics", Value::fromJson(readings)}})
        .setDrive(2, {{"DiskStatistics", record({{"SeekCount", kAllOnes}, {"SeekErrors", kAllOnes - 1}})}});

    const Instances statistics = Host(machine).ei("VKR_VXMediaAccessStatData");
    // The example server has five drives, but only two were given DiskStatistics here. A drive
    // without them has no instance, so statistics[1] belongs to the drive at index 2 and not to
    // its neighbour.
    ASSERT_THAT(statistics, SizeIs(2));
    EXPECT_THAT(statistics[0], PropertiesAre(expected));
    // SeekCount was all ones and is left out, while SeekErrors, one lower, stays. Counters that
    // were not reported at all are left out too and do not appear as zero.
    EXPECT_THAT(statistics[1].names(), ElementsAre("InstanceID", "SampleInterval", "ElementName", "SeekErrors"));
}

/// Those of the example server's solid-state drive.
std::vector<Property> firmwareProperties(const std::string& className, const std::string& text,
                                         const std::vector<Property>& version) {
    // Builds the rows that the three firmware classes have in common. The class name goes only
    // into InstanceID, and the text is repeated in the naming and description rows. InstanceID
    // ends in the serial number alone, and the drive's model appears in TargetTypes and
    // IdentityInfoValue.
    std::vector<Property> properties{
        {"InstanceID", "string", "QNV:" + className + "-9XF05"},
        {"Caption", "string", text},
        {"ElementName", "string", text},
        {"Name", "string", text},
        {"Description", "string", text},
        {"IsEntity", "boolean", true},
        {"Manufacturer", "string", "QN"},
        {"Classifications", "uint16[]", {10}},
        {"ClassificationDescriptions", "string[]", {text}},
        {"OperationalStatus", "uint16[]", {2}},
        {"StatusDescriptions", "string[]", {text + " Status: OK"}},
        {"HealthState", "uint16", 5},
        {"TargetTypes", "string[]", {"QK 400 SSD"}},
        {"IdentityInfoType", "string[]", {"CIM:SoftwareFamily", "QNV:SoftwareCategory"}},
        {"IdentityInfoValue", "string[]", {"QNV:QK 400 SSD", "Storage Device"}},
    };
    // Puts the version rows after HealthState and before the last three rows, TargetTypes and the
    // two IdentityInfo rows. A row appended to the end of the list above would move this point, so
    // the 3 has to be adjusted with it.
    properties.insert(properties.end() - 3, version.begin(), version.end());
    return properties;
}

TEST(DriveClasses, FirmwareProperties) {
    // The version rows are part of the case because their number and order differ by class: drive
    // firmware starts with VersionString and splits "2.14" into 2 and 14, while the two carrier
    // classes start with MajorVersion and have no MinorVersion.
    struct Case {
        std::string className;
        std::string text;
        std::vector<Property> version;
    };
    const Case cases[] = {
        {"VKR_VXDiskDriveFirmware",
         "Disk Drive Firmware",
         {{"VersionString", "string", "2.14"}, {"MajorVersion", "uint16", 2}, {"MinorVersion", "uint16", 14}}},
        {"VKR_VXTrellDriveCarrierAppFirmware",
         "Trell Drive Carrier Application Firmware",
         {{"MajorVersion", "uint16", 11}, {"VersionString", "string", "11"}}},
        {"VKR_VXTrellDriveCarrierBootldrFirmware",
         "Trell Drive Carrier Bootloader Firmware",
         {{"MajorVersion", "uint16", 6}, {"VersionString", "string", "6"}}},
    };
    Host host;
    for (const auto& [className, text, version] : cases) {
        // The expected rows are those of the fifth drive, serial number 9XF05, so the last
        // instance of the class is taken and not the first.
        EXPECT_THAT(host.ei(className).back(), PropertiesAre(firmwareProperties(className, text, version)));
    }
}

// Three drives on two controllers cover the odd inputs: the first has empty texts and zeros, the
// second has -1 and a version without digits to split, and the third sits on a controller that
// does not support carrier authentication.
TEST(DriveClasses, ReadingsThatAreMissingOrOdd) {
    Machine machine = Machine::bare();
    // With the model absent, the location's caption has to fall back to a fixed word. The drive's
    // own empty Model is a separate case, checked on the package and the firmware.
    machine.addController({{"Model", kAbsent}})
        .addDrive(0, {{"Model", ""},
                      {"Manufacturer", ""},
                      {"FirmWareRevision", ""},
                      {"TotalPowerOnHours", 0},
                      {"IsHotSwappable", false},
                      {"TrellCarrierAuthStatus", 3}})
        .addDrive(1, {{"FirmWareRevision", "QD7A"},
                      {"SupportsGasGauge", true},
                      {"PercentEnduranceUsed", -1},
                      {"LifeRemaining", -1},
                      {"TrellCarrierAuthStatus", 2},
                      {"TrellCarrierAppFWRev", -1}});
    // Has the same authentication status 3 as the first drive, so the missing properties expected
    // below can only come from the controller's setting.
    machine.addController({{"SupportsTrellCarrierAuthentication", false}}).addDrive(0, {{"TrellCarrierAuthStatus", 3}});
    Host host(machine);

    // Status 3 adds the Other... property, with an empty text; status 2 leaves it out; without
    // controller support both properties are gone. The readings of -1 come out as
    // 18446744073709551615 because the properties are unsigned.
    EXPECT_THAT(host.ei("VKR_VXDiskDrive"), ElementsAre(HasValues({{"TotalPowerOnHours", 0},
                                                                   {"TrellDriveCarrierAuthStatus", 3},
                                                                   {"OtherTrellDriveCarrierAuthStatus", ""}}),
                                                        HasValues({{"SSDPercentageEnduranceUsed", kAllOnes},
                                                                   {"SSDLifeRemaining", kAllOnes},
                                                                   {"OtherTrellDriveCarrierAuthStatus", kAbsent}}),
                                                        HasValues({{"TrellDriveCarrierAuthStatus", kAbsent},
                                                                   {"OtherTrellDriveCarrierAuthStatus", kAbsent}})));
    // The same reading of 0 hours that the drive reports as 0 is left out by the extent.
    EXPECT_FALSE(host.ei("VKR_VXStorageExtent").at(0).has("TotalPowerOnHours"));
    // The package drops an empty manufacturer or model instead of writing "N/A", although it uses
    // "N/A" for PartNumber and Version.
    EXPECT_THAT(
        host.ei("VKR_VXDiskPhysicalPackage").at(0),
        HasValues({{"Manufacturer", kAbsent}, {"Model", kAbsent}, {"HotSwappable", false}, {"RemovalConditions", 3}}));
    EXPECT_EQ(host.ei("VKR_VXDiskDriveLocation").at(0)["Caption"], "UNKNOWN Physical Drive - Port 1I Box 1 Bay 1");

    const Instances firmware = host.ei("VKR_VXDiskDriveFirmware");
    // An empty revision and model are handled property by property: the version and the identity
    // arrays vanish, but TargetTypes stays as an array holding one empty string.
    EXPECT_THAT(firmware.at(0), HasValues({{"Manufacturer", kAbsent},
                                           {"VersionString", kAbsent},
                                           {"TargetTypes", {""}},
                                           {"IdentityInfoType", kAbsent},
                                           {"IdentityInfoValue", kAbsent}}));
    // "QD7A" has no leading number, so it is kept as text and no MajorVersion is derived from it.
    EXPECT_THAT(firmware.at(1), HasValues({{"VersionString", "QD7A"}, {"MajorVersion", kAbsent}}));
    // Only the second drive was given a carrier application revision, hence a single instance. Its
    // -1 becomes 65535 in the uint16 MajorVersion, while VersionString reads "0".
    EXPECT_THAT(only(host.ei("VKR_VXTrellDriveCarrierAppFirmware")),
                HasValues({{"MajorVersion", 65535}, {"VersionString", "0"}}));
}

// White space is removed from the serial number before it goes into a key, inside as well as at
// the ends: " 9XF 01\t" becomes "9XF01". If nothing is left, a position takes its place, as in
// "2-1:3" for bay 3 on controller 2.
TEST(DriveClasses, KeysComeFromTheSerialNumberOrElseTheBay) {
    const Value counters = record({});
    Machine machine = Machine::bare();
    machine.addController()
        .addDrive(0, {{"SerialNumber", " 9XF 01\t"}, {"DiskStatistics", counters}})
        .addDrive(1, {{"SerialNumber", "  "}, {"DiskStatistics", counters}})
        .addDrive(2, {{"SerialNumber", ""}, {"DiskStatistics", counters}});
    // Uses the same index as the last drive of the first controller, so that only the controller
    // part can tell the two fallback keys apart.
    machine.addController().addDrive(2, {{"SerialNumber", ""}, {"DiskStatistics", counters}});
    Host host(machine);

    // Values are written without the prefix that the class puts before them, which keeps the
    // fallback forms easy to compare between classes.
    struct Case {
        std::string className;
        const char* key;
        std::string prefix;
        Words values;
    };
    // The fallback differs by class, so the rows can't be merged. The extent has no controller
    // part and shows "1:3" for both controllers, and the statistics have that part only on the
    // second. Firmware lists one value because drives without a serial number have no firmware
    // instance.
    const Case cases[] = {
        {"VKR_VXDiskDrive", "DeviceID", "", {"QK600SAS-9XF01", "1-1:2", "1-1:3", "2-1:3"}},
        {"VKR_VXStorageExtent", "DeviceID", "", {"QK600SAS-9XF01", "1:2", "1:3", "1:3"}},
        {"VKR_VXDiskDriveLocation", "PhysicalPosition", "", {"9XF01", "1-1:2", "1-1:3", "2-1:3"}},
        {"VKR_VXDiskPhysicalPackage",
         "Tag",
         "VKR_VXDiskPhysicalPackage-",
         {"QK600SAS-9XF01", "1-1:2", "1-1:3", "2-1:3"}},
        {"VKR_VXMediaAccessStatData",
         "InstanceID",
         "VKR_VXMediaAccessStatData-",
         {"QK600SAS-9XF01", "1:2", "1:3", "2-1:3"}},
        {"VKR_VXDiskDriveFirmware", "InstanceID", "QNV:VKR_VXDiskDriveFirmware-", {"9XF01"}},
    };
    // Each case is copied on purpose: the loop below writes the prefix into the values, and the
    // table itself is const.
    for (auto [className, key, prefix, values] : cases) {
        for (std::string& value : values) {
            value.insert(0, prefix);
        }
        EXPECT_EQ(valuesOf(host.ei(className), key), Value(values)) << className;
    }
    // Name is not cleaned like the keys. The spaces and the tab inside a real serial number
    // survive, but one made of spaces only comes out empty.
    EXPECT_EQ(valuesOf(host.ei("VKR_VXDiskDrive"), "Name"), Value({" 9XF 01\t", "", "", ""}));
    const Instances packages = host.ei("VKR_VXDiskPhysicalPackage");
    // The first package is skipped because it has a serial number; the other three must leave the
    // property out and not show it empty.
    EXPECT_THAT(Instances(packages.begin() + 1, packages.end()), Each(HasValues({{"SerialNumber", kAbsent}})));
}

// One raw status and the three properties it must lead to. The entries of codes and texts belong
// together by position, so both arrays need the same length.
struct StatusCase {
    std::int64_t status;
    Value codes;
    Value texts;
    std::int64_t health;

    // Turns a row into a matcher that fits drives and extents alike, which lets one table serve
    // both classes.
    testing::Matcher<const Instance&> matcher() const {
        return HasValues({{"OperationalStatus", codes}, {"StatusDescriptions", texts}, {"HealthState", health}});
    }
};

// Expects the pair of code 3 and the raw status itself, with health 10. The default text is for
// extended statuses without one of their own: degraded(0x8004) expects {3, 0x8004} and that text.
StatusCase degraded(int status, const char* text = "Physical Disk has unknown extended status.") {
    return {status, {3, status}, {"Physical Disk is degraded.", text}, 10};
}

// Here the raw status is not passed on: unknown(5) expects the single code 0, although 5 is itself
// a code that raw status 2 maps to.
StatusCase unknown(int status) {
    return {status, {0}, {"Physical Disk Unknown"}, 0};
}

// Raw statuses are not the reported codes: 1 becomes 2, 2 becomes 5 and 3 becomes 6. Status 4 adds
// 0x8003 with a text about all paths, while raw 0x8003 has the same code with a text about one
// path. 0x7FFF and 0x8000 mark the border between unknown and extended statuses.
TEST(DriveClasses, DriveAndExtentShareTheStatusMap) {
    const StatusCase cases[] = {
        {1, {2}, {"Physical Disk is operating properly"}, 5},
        {2, {5}, {"Physical Disk is predicted to fail."}, 10},
        {3, {6}, {"Physical Disk has failed."}, 25},
        {4, {6, 0x8003}, {"Physical Disk has failed.", "Physical Disk has had a failure on all of its paths."}, 25},
        {0x8005, {2, 0x8005}, {"Physical Disk is operating properly", "Physical Disk data is being rebuilt."}, 5},
        degraded(0x8000, "Physical Disk has secure erase queued."),
        degraded(0x8001, "Physical Disk has secure erase in progress."),
        degraded(0x8002, "Physical Disk has completed secure erase."),
        degraded(0x8003, "Physical Disk has had a failure on one of its paths."),
        degraded(0x8004),
        unknown(-1),
        unknown(0),
        unknown(5),
        unknown(0x7FFF),
    };
    Machine machine = Machine::bare();
    machine.addController();
    for (const StatusCase& c : cases) {
        // Adds one drive per case in table order; the comparison below pairs cases with instances
        // by index and depends on it.
        machine.controller().addDrives(1, {{"Status", c.status}});
    }
    Host host(machine);
    const Instances drives = host.ei("VKR_VXDiskDrive");
    const Instances extents = host.ei("VKR_VXStorageExtent");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].status);
        EXPECT_THAT(drives.at(i), cases[i].matcher());
        EXPECT_THAT(extents.at(i), cases[i].matcher());
        // ExtentStatus does not follow failure: it stays 2 even for a failed disk and becomes 11
        // only while data is being rebuilt, at 0x8005.
        EXPECT_THAT(extents.at(i), HasValues({{"ExtentStatus", {cases[i].status == 0x8005 ? 11 : 2}}}));
    }
}

TEST(DriveClasses, OnlyTheDriveKnowsWearOutAndFailedAuthentication) {
    Machine machine = Machine::bare();
    // Makes two controllers with the same pair of statuses. On the first, wear gauge and carrier
    // authentication are supported, on the second neither, so differing results come from support
    // alone.
    for (const bool supported : {true, false}) {
        machine.addController({{"SupportsTrellCarrierAuthentication", supported}})
            .addDrive(0, {{"Status", 0x8006}, {"SupportsGasGauge", supported}})
            .addDrive(1, {{"Status", 0x8007}});
    }
    machine.controller(2).addDrive(2, {{"Status", 0x8008}});
    Host host(machine);

    const StatusCase wornOut{
        0x8006, {5, 0x8006}, {"Physical Disk is predicted to fail.", "A Solid State wear out has occurred."}, 10};
    // Spelled out because the first text, "Physical Disk has Degraded.", is worded differently
    // from the one degraded() produces.
    const StatusCase notAuthenticated{
        0x8007,
        {3, 0x8007},
        {"Physical Disk has Degraded.",
         "The physical drive was not able to be authenticated and could not be validated."},
        10};
    // Without support, the drive treats 0x8006 and 0x8007 as unknown, just like 0x8008. The extent
    // ignores support and gives these statuses the general extended text with health 10.
    EXPECT_THAT(host.ei("VKR_VXDiskDrive"),
                ElementsAre(wornOut.matcher(), notAuthenticated.matcher(), unknown(0x8006).matcher(),
                            unknown(0x8007).matcher(), unknown(0x8008).matcher()));
    EXPECT_THAT(host.ei("VKR_VXStorageExtent"),
                ElementsAre(degraded(0x8006).matcher(), degraded(0x8007).matcher(), degraded(0x8006).matcher(),
                            degraded(0x8007).matcher(), degraded(0x8008).matcher()));
}

// Saving a changed machine is not enough to change the readings; they move when the worker runs.
// The path taken at the start must keep working throughout, because its key comes from the serial
// number and not from the bay.
TEST(DriveClasses, ReadingsFollowTheWorkerWhileKeysStay) {
    Machine machine = Machine::example();
    Host host(machine);
    const std::string drive = host.ein("VKR_VXDiskDrive").at(0);
    machine.controller().setDrive(0, {{"Status", 3}, {"Bay", 7}});
    host.save(machine);
    // Still the old health and bay, although the new machine has been saved. This check has to
    // come before work().
    EXPECT_THAT(host.gi(drive), HasValues({{"HealthState", 5}, {"ElementName", kFirstBay}}));
    host.work();
    EXPECT_THAT(host.gi(drive), HasValues({{"HealthState", 25}, {"ElementName", "Port 1I Box 1 Bay 7"}}));
    EXPECT_EQ(host.ei("VKR_VXDiskDriveLocation").at(0)["ElementLocationTag"], "7");
}

} // namespace
} // namespace VkrTest
