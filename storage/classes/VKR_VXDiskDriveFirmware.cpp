#include "VKR_VXDiskDriveFirmware.h"

#include "Properties.h"

namespace VKR {

VKR_VXDiskDriveFirmware::VKR_VXDiskDriveFirmware(const Logger& logger, const std::string& nameSpace,
                                                 ControllerRef controller, const VorplexArrayPhysicalDisk& disk)
    : DriveFirmwareInstance(logger, nameSpace, kClassName, controller, disk, "Disk Drive Firmware") {}

void VKR_VXDiskDriveFirmware::addVersion(CmpiInstance& instance, const VorplexArrayPhysicalDisk& disk) const {
    if (!disk.getFirmWareRevision().empty()) {
        addVersionProperties(instance, disk.getFirmWareRevision());
    }
}

} // namespace VKR
