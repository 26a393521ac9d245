/*
 * Builds the captions, keys and object paths that identify controllers, enclosures, drives and
 * volumes. Paths are assembled from the keys: the path of a drive or volume names its controller
 * by serial number or, failing that, by location, and a drive itself by serial number or, failing
 * that, by position. A change to a key's format therefore also changes the paths built from it.
 */
#include "Identity.h"

#include "Properties.h"
#include "VKRUtil.h"

namespace VKR {
namespace {

// Only for external controllers do the two callers differ: one passes a prefix with "External",
// the other the plain one. An unreadable location still gets a text, made from the null location
// after "Unknown".
std::string controllerCaption(const VorplexArrayControllerData& data, const char* externalPrefix) {
    const std::optional<physloc_t> location = tryRead(data, &VorplexArrayControllerData::getPhysloc);
    const char* prefix = "Vorplex Array ";
    if (!location) {
        prefix = "Vorplex Array Unknown ";
    } else if (location->kind() == PhyslocKind::PCISlot) {
        prefix = "Vorplex Array in ";
    } else if (location->kind() == PhyslocKind::External) {
        prefix = externalPrefix;
    }
    return prefix + VKRPhysloc::physlocToHWLocation(location.value_or(BMC_physloc_NULL));
}

} // namespace

std::string stripWhitespace(std::string_view text) {
    std::string stripped(text);
    // The range from tab to carriage return also covers line feed, vertical tab and form feed. "QK
    // 600 SAS" becomes "QK600SAS".
    std::erase_if(stripped, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return stripped;
}

bool isPlaceholderSerial(std::string_view serialNumber) {
    // Searched anywhere in the text, so padding or other characters around the marker do not hide
    // it.
    return serialNumber.find("NoSerialNum") != std::string_view::npos;
}

physloc_t readPhysloc(const VorplexArrayControllerData& data) {
    return readOr(data, &VorplexArrayControllerData::getPhysloc, BMC_physloc_NULL);
}

bool isNullPhysloc(const physloc_t& location) {
    return location == BMC_physloc_NULL;
}

std::string getControllerId(const VorplexArrayControllerData& data, int controllerNumber) {
    // The serial number is used as read, white space included, unlike in the drive keys; only an
    // empty one falls back on the location.
    std::string serialNumber = readOr(data, &VorplexArrayControllerData::getControllerSerialNumber);
    return serialNumber.empty() ? getControllerUniqueId(data, controllerNumber) : serialNumber;
}

// A location that cannot be read gives "UNKNOWN-", while one that was read but is null gives
// "EXTERNAL-"; what is neither null nor a PCI slot keeps "EMBEDDED-".
std::string getControllerUniqueId(const VorplexArrayControllerData& data, int controllerNumber) {
    const std::optional<physloc_t> location = tryRead(data, &VorplexArrayControllerData::getPhysloc);
    const char* prefix = "EMBEDDED-";
    if (!location) {
        prefix = "UNKNOWN-";
    } else if (location->kind() == PhyslocKind::PCISlot) {
        prefix = "PCISLOT-";
    } else if (isNullPhysloc(*location)) {
        prefix = "EXTERNAL-";
    }
    const std::string id =
        VKRPhysloc::physlocToUniqueID("bogus", location.value_or(BMC_physloc_NULL), controllerNumber);
    // Only what follows the last colon is kept: an id "a:b:3" leaves "3", which for a PCI slot
    // makes "PCISLOT-3". Without a colon the whole id is used.
    const std::size_t colon = id.rfind(':');
    return prefix + (colon == std::string::npos ? id : id.substr(colon + 1));
}

std::string getControllerHWLocationStr(const VorplexArrayControllerData& data) {
    return controllerCaption(data, "Vorplex Array External ");
}

std::string getControllerCaption(const VorplexArrayControllerData& data) {
    return controllerCaption(data, "Vorplex Array ");
}

std::string getEnclosureKey(int controllerNumber, std::uint32_t enclosureBoxNumber) {
    return std::to_string(controllerNumber) + '-' + std::to_string(enclosureBoxNumber);
}

std::string getDriveSerialKey(const VorplexArrayPhysicalDisk& disk) {
    return stripWhitespace(disk.getModel()) + '-' + stripWhitespace(disk.getSerialNumber());
}

std::string getDriveBayKey(const VorplexArrayPhysicalDisk& disk) {
    return std::to_string(disk.getEnclosureBoxNumber()) + ':' + std::to_string(disk.getBay());
}

// Box and bay alone do not say which controller the drive is on, hence the number in front.
std::string getDrivePositionKey(int controllerNumber, const VorplexArrayPhysicalDisk& disk) {
    return std::to_string(controllerNumber) + '-' + getDriveBayKey(disk);
}

std::string getDriveKey(int controllerNumber, const VorplexArrayPhysicalDisk& disk) {
    // The serial key stays with the drive when it moves to another bay; the position key belongs
    // to the bay, so a drive without a serial number gets another key when it moves.
    return disk.hasSerialNumber() ? getDriveSerialKey(disk) : getDrivePositionKey(controllerNumber, disk);
}

std::string getLogicalDriveCaption(const VorplexArrayLogicalDisk& logicalDisk) {
    // Shown one higher than stored, so volume number 0 reads "Logical Volume 1".
    return "Logical Volume " + std::to_string(logicalDisk.getLogicalVolumeNumber() + 1) + " (" +
           VorplexArrayLogicalDisk::toleranceToStr(logicalDisk.getTolerance()) + ')';
}

// The class name is both the path's class and its CreationClassName key, so the two cannot differ.
// SystemName takes the controller's id, not its number.
CmpiObjectPath makeStorageDevicePath(const char* className, std::string_view controllerId, std::string_view deviceId) {
    return VKRUtil::makePath(kNameSpace, className,
                             {{"SystemCreationClassName", kArraySystemClassName},
                              {"CreationClassName", className},
                              {"SystemName", controllerId},
                              {"DeviceID", deviceId}});
}

CmpiObjectPath makeArrayControllerPath(const VorplexArrayControllerData& data, int controllerNumber) {
    return VKRUtil::makePath(
        kNameSpace, kArrayControllerClassName,
        {{"CreationClassName", kArrayControllerClassName}, {"Name", getControllerId(data, controllerNumber)}});
}

CmpiObjectPath makeStorageVolumePath(const VorplexArrayControllerData& data, int controllerNumber,
                                     const VorplexArrayLogicalDisk& logicalDisk) {
    return makeStorageDevicePath(kStorageVolumeClassName, getControllerId(data, controllerNumber),
                                 logicalDisk.getSerialNumber());
}

CmpiObjectPath makeDiskDrivePath(const VorplexArrayControllerData& data, int controllerNumber,
                                 const VorplexArrayPhysicalDisk& disk) {
    return makeStorageDevicePath(kDiskDriveClassName, getControllerId(data, controllerNumber),
                                 getDriveKey(controllerNumber, disk));
}

CmpiObjectPath makeStorageEnclosurePath(int controllerNumber, const VorplexArrayEnclosure& enclosure) {
    return VKRUtil::makePath(kNameSpace, kStorageEnclosureClassName,
                             {{"CreationClassName", kStorageEnclosureClassName},
                              {"Tag", getEnclosureKey(controllerNumber, enclosure.getEnclosureBoxNumber())}});
}

// Has the same key text as the enclosure's path, but under Name instead of Tag; the class name is
// what tells the two elements apart.
CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber, const VorplexArrayEnclosure& enclosure) {
    return VKRUtil::makePath(kNameSpace, kEnclosureProcessorClassName,
                             {{"CreationClassName", kEnclosureProcessorClassName},
                              {"Name", getEnclosureKey(controllerNumber, enclosure.getEnclosureBoxNumber())}});
}

} // namespace VKR
