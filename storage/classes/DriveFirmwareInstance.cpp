/*
 * Builds the path and the whole instance of a drive-related firmware identity. The derived class
 * supplies only the caption and, through addVersion, the version properties; the rest is the same
 * for each. The path uses the serial number stored at construction, whereas the published values
 * come from the drive's current record.
 */
#include "DriveFirmwareInstance.h"

#include "FirmwareIdentity.h"
#include "Identity.h"
#include "Properties.h"

#include <algorithm>

namespace VKR {

DriveFirmwareInstance::DriveFirmwareInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                             ControllerRef controller, const VorplexArrayPhysicalDisk& disk,
                                             const char* caption)
    : DriveInstance(logger, nameSpace, className, controller, disk), _caption(caption) {}

CmpiObjectPath DriveFirmwareInstance::getPath() const {
    return makePath({{"InstanceID", "QNV:" + classQualified(stripWhitespace(getSerialNumber()))}});
}

CmpiInstance DriveFirmwareInstance::getInstance() const {
    // Looked up before anything is built, so a drive that has gone ends the request here with
    // ElementGone.
    const VorplexArrayPhysicalDisk& disk =
        findDrive("getInstance, findPhysicalDiskInVector could not find drive based on serial #");
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    for (const char* name : {"Caption", "ElementName", "Name", "Description"}) {
        instance.addProperty(name, _caption);
    }
    instance.addProperty("IsEntity", true);
    addIfNotEmpty(instance, "Manufacturer", disk.getManufacturer());
    addFirmwareClassification(instance, _caption);
    addFirmwareStatus(instance, std::string(_caption) + " Status: OK");
    addVersion(instance, disk);
    instance.addProperty("TargetTypes", makeStringArray({disk.getModel()}));
    // Without this check an empty model would publish the bare prefix "QNV:" as an identity value.
    // TargetTypes above is added either way.
    if (!disk.getModel().empty()) {
        addIdentityInfo(instance, disk.getModel(), kStorageDevice);
    }
    return instance;
}

void DriveFirmwareInstance::addRevisionNumber(CmpiInstance& instance, int revision) {
    instance.addProperty("MajorVersion", asUint16(revision));
    // Negative revisions are clamped for the text: -1 gives "0", while 7 gives "7".
    instance.addProperty("VersionString", std::to_string(std::max(revision, 0)));
}

} // namespace VKR
