// Each two-reference storage association: its roles, their order, its ends and its own properties.
#include "HostDriver.h"

namespace VkrTest {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Names the set of properties an association has besides its two references; propertiesOf turns it
// into the expected types and values.
enum class Extras { None, Firmware, Space, Device, Setting };

// One reference of an association: the role is the name of the reference property, and the class
// is that of the instance it must point to.
struct End {
    const char* role;
    const char* className;
};

/// Class names lack their "VKR_".
struct Declaration {
    // Plain pointers let the whole table be constexpr; fullName adds the prefix when a row is
    // used.
    const char* className;
    /// On the awkward machine.
    std::size_t count;
    // The order of the two ends is part of the expectation: this one comes first in the path and
    // in the list of properties.
    End firstKey;
    End secondKey;
    // The default lets a row without properties of its own end after its second key.
    Extras extras = Extras::None;
};

// One row is one class. The row of VXDiskDriveStorageExtent, for example, asks for 14 instances of
// root/qnv:VKR_VXDiskDriveStorageExtent, each with Antecedent naming a VKR_VXDiskDrive and then
// Dependent naming a VKR_VXStorageExtent. The roles follow no common order, since Dependent comes
// first in some rows and Antecedent in others, so do not sort the ends when adding a row.
constexpr Declaration kDeclarations[] = {
    {"VXComputerSystemArraySystem", 2, {"GroupComponent", "ComputerSystem"}, {"PartComponent", "VXArraySystem"}},
    {"VXPhysicalPackageArraySystem", 2, {"Dependent", "VXArraySystem"}, {"Antecedent", "VXPhysicalPackage"}},
    {"VXArraySystemPortController", 2, {"SameElement", "VXArraySystem"}, {"SystemElement", "VXPortController"}},
    {"VXPhysicalPackagePortController", 2, {"Dependent", "VXPortController"}, {"Antecedent", "VXPhysicalPackage"}},
    {"VXComputerSystemPortController", 2, {"GroupComponent", "ComputerSystem"}, {"PartComponent", "VXPortController"}},
    {"VXProductPhysicalPackage", 2, {"GroupComponent", "VXProduct"}, {"PartComponent", "VXPhysicalPackage"}},
    {"VXPhysicalPackageArraySystemLocation",
     2,
     {"PhysicalLocation", "VXArraySystemLocation"},
     {"Element", "VXPhysicalPackage"}},
    {"VXArraySystemArrayController", 2, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXArrayController"}},
    {"VXArrayControllerPhysicalPackageArrayController",
     2,
     {"Dependent", "VXArrayController"},
     {"Antecedent", "VXArrayControllerPhysicalPackage"}},
    {"VXPhysicalPackageArrayControllerPhysicalPackage",
     2,
     {"PartComponent", "VXArrayControllerPhysicalPackage"},
     {"GroupComponent", "VXPhysicalPackage"}},
    {"VXArrayControllerPhysicalPackageArrayControllerLocation",
     2,
     {"PhysicalLocation", "VXArrayControllerLocation"},
     {"Element", "VXArrayControllerPhysicalPackage"}},
    {"VXArraySystemDAPort", 2, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXDAPort"}},
    {"VXArraySystemSCSIProtocolEndpoint", 2, {"Antecedent", "VXArraySystem"}, {"Dependent", "VXSCSIProtocolEndpoint"}},
    {"VXDAPortSCSIProtocolEndpoint", 2, {"Dependent", "VXSCSIProtocolEndpoint"}, {"Antecedent", "VXDAPort"}},
    {"VXArraySystemSCSIProtocolController",
     2,
     {"GroupComponent", "VXArraySystem"},
     {"PartComponent", "VXSCSIProtocolController"}},
    {"VXSCSIProtocolEndpointSCSIProtocolController",
     2,
     {"AvailableSAP", "VXSCSIProtocolEndpoint"},
     {"ManagedElement", "VXSCSIProtocolController"}},
    {"VXFirmwareArraySystem", 2, {"Dependent", "VXArraySystem"}, {"Antecedent", "VXFirmware"}, Extras::Firmware},
    {"VXArraySystemFirmware", 2, {"System", "VXArraySystem"}, {"InstalledSoftware", "VXFirmware"}},
    {"VXPrimordialPoolStorageCapabilities",
     2,
     {"ManagedElement", "VXPrimordialPool"},
     {"Capabilities", "VXStorageCapabilities"}},
    {"VXArraySystemPrimordialPool", 2, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXPrimordialPool"}},
    {"VXStoragePoolStorageCapabilities",
     2,
     {"ManagedElement", "VXStoragePool"},
     {"Capabilities", "VXStorageCapabilities"}},
    {"VXArraySystemStoragePool", 2, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXStoragePool"}},
    {"VXPrimordialPoolStoragePool",
     2,
     {"Dependent", "VXStoragePool"},
     {"Antecedent", "VXPrimordialPool"},
     Extras::Space},
    {"VXArraySystemISASPort", 4, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXISASPort"}},
    {"VXArraySystemISASSCSIProtocolEndpoint",
     4,
     {"Antecedent", "VXArraySystem"},
     {"Dependent", "VXISASSCSIProtocolEndpoint"}},
    {"VXISASPortISASSCSIProtocolEndpoint",
     4,
     {"Dependent", "VXISASSCSIProtocolEndpoint"},
     {"Antecedent", "VXISASPort"}},
    {"VXPortControllerISASPort", 4, {"Dependent", "VXISASPort"}, {"Antecedent", "VXPortController"}},
    {"VXStorageGroupHostedCollection",
     1,
     {"Antecedent", "ComputerSystem"},
     {"Dependent", "VXStorageSpecificCollection"}},
    {"VXStorageSpecificCollectionArraySystem",
     2,
     {"Member", "VXArraySystem"},
     {"Collection", "VXStorageSpecificCollection"}},
    {"VXArraySystemDiskDrive", 14, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXDiskDrive"}},
    {"VXArraySystemStorageExtent", 14, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXStorageExtent"}},
    {"VXDiskDriveStorageExtent", 14, {"Antecedent", "VXDiskDrive"}, {"Dependent", "VXStorageExtent"}},
    {"VXArraySystemTSASPort", 20, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXTSASPort"}},
    {"VXArraySystemTSASSCSIProtocolEndpoint",
     20,
     {"Antecedent", "VXArraySystem"},
     {"Dependent", "VXTSASSCSIProtocolEndpoint"}},
    {"VXTSASPortTSASSCSIProtocolEndpoint",
     20,
     {"Dependent", "VXTSASSCSIProtocolEndpoint"},
     {"Antecedent", "VXTSASPort"}},
    {"VXDiskDriveTSASSCSIProtocolEndpoint",
     20,
     {"AvailableSAP", "VXTSASSCSIProtocolEndpoint"},
     {"ManagedElement", "VXDiskDrive"}},
    {"VXStoragePoolStorageExtent", 8, {"GroupComponent", "VXStoragePool"}, {"PartComponent", "VXStorageExtent"}},
    {"VXDiskDriveDiskDriveFirmware",
     8,
     {"Dependent", "VXDiskDrive"},
     {"Antecedent", "VXDiskDriveFirmware"},
     Extras::Firmware},
    {"VXTrellDrvCarrierAppElementFirmwareIdentity",
     2,
     {"Dependent", "VXDiskDrive"},
     {"Antecedent", "VXTrellDriveCarrierAppFirmware"},
     Extras::Firmware},
    {"VXTrellDrvCarrierAppInstalledFirmwareIdentity",
     2,
     {"System", "VXArraySystem"},
     {"InstalledSoftware", "VXTrellDriveCarrierAppFirmware"}},
    {"VXTrellDrvCarrierBootldrElementFirmwareIdentity",
     2,
     {"Dependent", "VXDiskDrive"},
     {"Antecedent", "VXTrellDriveCarrierBootldrFirmware"},
     Extras::Firmware},
    {"VXTrellDrvCarrierBootldrInstalledFirmwareIdentity",
     2,
     {"System", "VXArraySystem"},
     {"InstalledSoftware", "VXTrellDriveCarrierBootldrFirmware"}},
    {"VXDriveCageDiskPhysicalPackage",
     14,
     {"PartComponent", "VXDiskPhysicalPackage"},
     {"GroupComponent", "VXDriveCage"}},
    {"VXDiskPhysicalPackageDiskDrive", 14, {"Dependent", "VXDiskDrive"}, {"Antecedent", "VXDiskPhysicalPackage"}},
    {"VXDiskPhysicalPackageDiskDriveLocation",
     14,
     {"PhysicalLocation", "VXDiskDriveLocation"},
     {"Element", "VXDiskPhysicalPackage"}},
    {"VXDiskDriveMediaAccessStatData", 8, {"ManagedElement", "VXDiskDrive"}, {"Stats", "VXMediaAccessStatData"}},
    {"VXArraySystemStorageVolume", 6, {"GroupComponent", "VXArraySystem"}, {"PartComponent", "VXStorageVolume"}},
    {"VXSCSIProtocolControllerStorageVolume",
     6,
     {"Dependent", "VXStorageVolume"},
     {"Antecedent", "VXSCSIProtocolController"},
     Extras::Device},
    {"VXStorageVolumeStorageSetting",
     6,
     {"ManagedElement", "VXStorageVolume"},
     {"SettingData", "VXStorageSetting"},
     Extras::Setting},
    {"VXStoragePoolStorageVolume", 6, {"Antecedent", "VXStoragePool"}, {"Dependent", "VXStorageVolume"}, Extras::Space},
    {"VXStorageExtentStorageVolume", 14, {"Dependent", "VXStorageVolume"}, {"Antecedent", "VXStorageExtent"}},
    {"VXSpareExtentStorageRedundancySet",
     4,
     {"Dependent", "VXStorageRedundancySet"},
     {"Antecedent", "VXStorageExtent"}},
    {"VXSpareExtentStorageExtent", 2, {"Antecedent", "VXStorageExtent"}, {"Dependent", "VXStorageExtent"}},
    {"VXStorageRedundancySetStorageExtent",
     12,
     {"Collection", "VXStorageRedundancySet"},
     {"Member", "VXStorageExtent"}},
    {"VXPhysicalPackageStorageEnclosure",
     4,
     {"PartComponent", "VXStorageEnclosure"},
     {"GroupComponent", "VXPhysicalPackage"}},
    {"VXStorageEnclosureEnclosureLocation",
     4,
     {"PhysicalLocation", "VXStorageEnclosureLocation"},
     {"Element", "VXStorageEnclosure"}},
    {"VXStorageEnclosureStorageEnclosureProcessor",
     4,
     {"Dependent", "VXStorageEnclosureProcessor"},
     {"Antecedent", "VXStorageEnclosure"}},
    {"VXArraySystemStorageEnclosureProcessor",
     4,
     {"GroupComponent", "VXArraySystem"},
     {"PartComponent", "VXStorageEnclosureProcessor"}},
    {"VXStorageEnclosureProcessorEnclosureFirmware",
     2,
     {"Dependent", "VXStorageEnclosureProcessor"},
     {"Antecedent", "VXEnclosureFirmware"},
     Extras::Firmware},
    {"VXDriveCageDriveCageLocation", 4, {"PhysicalLocation", "VXDriveCageLocation"}, {"Element", "VXDriveCage"}},
    {"VXStorageEnclosureDriveCage", 4, {"PartComponent", "VXDriveCage"}, {"GroupComponent", "VXStorageEnclosure"}},
};

// Gives the properties that follow the two references, as name, type and value. A value that
// depends on the instance is left open with anyValue(), and the tests further down check such
// values on machines of known content.
std::vector<Property> propertiesOf(Extras extras) {
    switch (extras) {
    case Extras::Firmware:
        return {{"ElementSoftwareStatus", "uint16[]", {2, 6}}, {"UpgradeCondition", "uint16", 3}};
    case Extras::Space:
        // The sum differs between machines; SpaceConsumedIsTheControllersSumAtTheLastPass works it
        // out exactly.
        return {{"SpaceConsumed", "uint64", anyValue()}};
    case Extras::Device:
        // DeviceNumber differs from volume to volume, so only its presence and type are asked for
        // here; LinkTheRightMembers checks the numbers.
        return {{"DeviceAccess", "uint16", 2}, {"DeviceNumber", "string", anyValue()}};
    case Extras::Setting:
        return {{"IsCurrent", "uint16", 1}, {"IsDefault", "uint16", 1}};
    // Listed without a default label, so that a compiler that checks switches over enums can point
    // out an enumerator added later.
    case Extras::None:
        break;
    }
    return {};
}

std::string fullName(const char* className) {
    return std::string("VKR_") + className;
}

// Checks one instance against its row in three steps: the form of its path, the classes of its two
// ends, and its full list of properties. It does not tell whether the right two instances are
// linked; LinkTheRightMembers does that.
void expectAsDeclared(const Instance& association, const Declaration& declared) {
    // The values come from the path itself, since the table knows the classes of the ends but not
    // their keys.
    const Key first{declared.firstKey.role, keyOf(association.path, declared.firstKey.role)};
    const Key second{declared.secondKey.role, keyOf(association.path, declared.secondKey.role)};
    // Rebuilding the path from its own two values leaves the namespace, the class, and the names
    // and order of the keys to be compared. A key beyond these two would make the paths differ.
    EXPECT_EQ(association.path, makePath("root/qnv:" + fullName(declared.className), {first, second}));
    EXPECT_EQ(classOf(first.value), fullName(declared.firstKey.className));
    EXPECT_EQ(classOf(second.value), fullName(declared.secondKey.className));

    std::vector<Property> properties = propertiesOf(declared.extras);
    // The references go in front of the extras, and they must carry the same values as the keys in
    // the path, so an instance whose properties and path disagree fails.
    properties.insert(properties.begin(), {{first.name, "ref", first.value}, {second.name, "ref", second.value}});
    EXPECT_THAT(association, PropertiesAre(properties));
}

TEST(StorageAssociations, EachHasItsRolesEndsAndProperties) {
    // The counts in the table hold for this machine only; a change to it means going through them
    // again.
    Host host(Machine::awkward());
    for (const Declaration& declared : kDeclarations) {
        SCOPED_TRACE(declared.className);
        const Instances associations = host.ei(fullName(declared.className));
        // Needed besides the loop, which would pass without a single check if the class had no
        // instances. It is not fatal, so the instances that do exist are still examined.
        EXPECT_EQ(associations.size(), declared.count);
        for (const Instance& association : associations) {
            expectAsDeclared(association, declared);
        }
    }
}

/// The last key of the path, which is enough to tell the instances of one controller apart.
std::string shortName(const Value& reference) {
    const std::string path = reference.text();
    // Finds the last equals sign followed by a quote and steps over both. In X.A="a",B="1:4" that
    // is position 9, so start is 11; the length is 15 - 11 - 1 = 3, without the closing quote, and
    // the result is 1:4. The path must end with a quoted key.
    const std::size_t start = path.rfind("=\"") + 2;
    return path.substr(start, path.size() - start - 1);
}

/// "FIRST > SECOND" for each instance of the class.
Words linksOf(Host& host, const std::string& className) {
    Words links;
    for (const Instance& association : host.ei(className)) {
        // Relies on the two references being the first two properties, in the order of the table,
        // which expectAsDeclared checks. With fewer than two properties at() throws.
        links.push_back(shortName(association.properties.at(0).value) + " > " +
                        shortName(association.properties.at(1).value));
    }
    return links;
}

TEST(StorageAssociations, LinkTheRightMembers) {
    Machine machine = Machine::bare();
    // Drives are given by index from 0 but appear in names counted from 1, so index 3 becomes 1:4.
    // Logical drive 0 has the data drives 0 and 1 and the spare 2, logical drive 11 has drive 3,
    // and drive 4 belongs to neither. The replacement record says that spare 2 stands in for drive
    // 1.
    machine.addController()
        .addDrives(5, {{"SerialNumber", ""}})
        .addLogicalDrive(0, {0, 1}, {2}, {{"Replacements", {record({{"Spare", 2}, {"Replaced", 1}})}}})
        .addLogicalDrive(11, {3});
    Host host(machine);

    const std::string set = "VKR_VXStorageRedundancySet-LD1-0";
    // Each data drive gives one link, so logical drive 0 has two and logical drive 11 has one. The
    // spare 1:3 and the unused 1:5 must not appear. The number 11 also shows that names take the
    // logical drive's number and not its position, which would be 1.
    EXPECT_THAT(linksOf(host, "VKR_VXStorageExtentStorageVolume"),
                UnorderedElementsAre("LD1-0 > 1:1", "LD1-0 > 1:2", "LD1-11 > 1:4"));
    // Only logical drive 0 has a redundancy set here; logical drive 11, with its single drive, has
    // none. The spare is no member.
    EXPECT_THAT(linksOf(host, "VKR_VXStorageRedundancySetStorageExtent"),
                UnorderedElementsAre(set + " > 1:1", set + " > 1:2"));
    // The spare is tied to the set by an association of its own.
    EXPECT_THAT(linksOf(host, "VKR_VXSpareExtentStorageRedundancySet"), ElementsAre(set + " > 1:3"));
    // Both ends are storage extents, so the check of classes in expectAsDeclared cannot notice if
    // they are swapped. This one can: the spare, index 2, comes first, and the drive it replaces,
    // index 1, second.
    EXPECT_THAT(linksOf(host, "VKR_VXSpareExtentStorageExtent"), ElementsAre("1:3 > 1:2"));
    // The capabilities of the primordial pool and those of the storage pool have different keys, 1
    // and 1-1, so a link to the wrong one of the two shows here and below.
    EXPECT_THAT(linksOf(host, "VKR_VXPrimordialPoolStorageCapabilities"),
                ElementsAre("VKR_VXPrimordialPool-1 > VKR_VXStorageCapabilities-1"));
    EXPECT_THAT(linksOf(host, "VKR_VXStoragePoolStorageCapabilities"),
                ElementsAre("VKR_VXStoragePool-1-1 > VKR_VXStorageCapabilities-1-1"));
    // The numbers of the logical drives, as strings; counting the volumes would give 0 and 1.
    EXPECT_EQ(valuesOf(host.ei("VKR_VXSCSIProtocolControllerStorageVolume"), "DeviceNumber"), Value({"0", "11"}));
}

TEST(StorageAssociations, SpaceConsumedIsTheControllersSumAtTheLastPass) {
    Machine machine = Machine::bare();
    // The primordial pool counts the used blocks of all drives: 4096 * (100 - 90) + 512 * (10 - 8)
    // = 40960 + 1024 = 41984. The storage pool counts the logical drives: 300 + 20 = 320.
    machine.addController()
        .addDrive(0, {{"BlockSize", 4096}, {"TotalBlocks", 100}, {"RemainingBlocks", 90}, {"Configuration", 2}})
        .addDrive(1, {{"BlockSize", 512}, {"TotalBlocks", 10}, {"RemainingBlocks", 8}})
        .addLogicalDrive(0, {0}, {}, {{"ConsumedPhysicalBytes", 300}})
        .addLogicalDrive(1, {0}, {}, {{"ConsumedPhysicalBytes", 20}});
    // A second controller with no drives and one small volume; its sums, 0 and 1, show that the
    // controllers are not added together.
    machine.addController().addLogicalDrive(0, {}, {}, {{"ConsumedPhysicalBytes", 1}});
    Host host(machine);
    // Has to come before the machine is changed, so that the providers have taken in the first
    // state.
    host.loadProviders();
    // Enumerates anew at each call and returns two lists, with one value for each controller's
    // pool and then one for each volume.
    const auto consumed = [&host] {
        return Value({valuesOf(host.ei("VKR_VXPrimordialPoolStoragePool"), "SpaceConsumed"),
                      valuesOf(host.ei("VKR_VXStoragePoolStorageVolume"), "SpaceConsumed")});
    };

    // Controllers count from 1 here, so this is the first one. Drive 0 now has all its 100 blocks
    // remaining and adds nothing, and logical drive 1 adds 0.
    machine.controller(1).setDrive(0, {{"RemainingBlocks", 100}}).setLogicalDrive(1, {{"ConsumedPhysicalBytes", 0}});
    host.save(machine);
    // The new state is saved, but no pass has run since, so the old sums still stand. Both volumes
    // of the first controller report the sum of 320, not their own 300 and 20.
    EXPECT_EQ(consumed(), Value({{41984, 0}, {320, 320, 1}}));
    host.work();
    // After the pass drive 1 alone counts, with 512 * 2 = 1024, and the volumes share 300 + 0. The
    // second controller is unchanged.
    EXPECT_EQ(consumed(), Value({{1024, 0}, {300, 300, 1}}));
}

} // namespace
} // namespace VkrTest
