#include "VKR_VXStorageExtent.h"

#include "DriveStatus.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {

VKR_VXStorageExtent::VKR_VXStorageExtent(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                         const VorplexArrayPhysicalDisk& disk)
    : DriveInstance(logger, nameSpace, kClassName, controller, disk) {}

CmpiObjectPath VKR_VXStorageExtent::getPath() const {
    // SystemName tells the controllers apart, so a bay needs no controller number here.
    const std::string deviceId =
        original().hasSerialNumber() ? getDriveSerialKey(original()) : getDriveBayKey(original());
    return makeStorageDevicePath(kClassName, controllerId(), deviceId);
}

CmpiInstance VKR_VXStorageExtent::getInstance() const {
    const VorplexArrayPhysicalDisk& disk = findDrive(kNotFound);
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("Name", publishedSerialNumber());
    instance.addProperty("ElementName", userLocation(disk));
    addStatusReport(instance, reportDriveStatus(disk.getStatus()));
    addExtentStatus(instance, disk.getStatus() == DiskStatus::Rebuilding);
    addFixedStateProperties(instance);
    instance.addProperty("BlockSize", std::uint64_t{disk.getBlockSize()});
    instance.addProperty("ConsumableBlocks", disk.getTotalBlocks());
    instance.addProperty("NumberOfBlocks", disk.getTotalBlocks());
    instance.addProperty("Primordial", true);
    if (disk.getTotalPowerOnHours() != 0) {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
    return instance;
}

} // namespace VKR
