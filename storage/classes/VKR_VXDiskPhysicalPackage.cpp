#include "VKR_VXDiskPhysicalPackage.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {

VKR_VXDiskPhysicalPackage::VKR_VXDiskPhysicalPackage(const Logger& logger, const std::string& nameSpace,
                                                     ControllerRef controller, const VorplexArrayPhysicalDisk& disk)
    : DriveInstance(logger, nameSpace, kClassName, controller, disk) {}

CmpiObjectPath VKR_VXDiskPhysicalPackage::getPath() const {
    return makePath(
        {{"CreationClassName", kClassName}, {"Tag", classQualified(getDriveKey(getControllerNumber(), original()))}});
}

CmpiInstance VKR_VXDiskPhysicalPackage::getInstance() const {
    const VorplexArrayPhysicalDisk& disk = findDrive(kNotFound);
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addIfNotEmpty(instance, "SerialNumber", publishedSerialNumber());
    instance.addProperty("ElementName", userLocation(disk));
    instance.addProperty("Name", userLocation(disk));
    addIfNotEmpty(instance, "Manufacturer", disk.getManufacturer());
    addIfNotEmpty(instance, "Model", disk.getModel());
    instance.addProperty("HotSwappable", disk.getIsHotSwappable());
    instance.addProperty("RemovalConditions",
                         disk.getIsHotSwappable() ? RemovalConditions::WhenOnOrOff : RemovalConditions::WhenOff);
    instance.addProperty("PartNumber", kNotAvailable);
    instance.addProperty("Version", kNotAvailable);
    instance.addProperty("Description", "Vorplex Array Disk Drive Physical Package");
    return instance;
}

} // namespace VKR
