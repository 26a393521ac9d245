/*
 * Represents the bootloader firmware of a drive carrier by giving the shared firmware base a class
 * name and a fixed text, and by reading the revision from the drive's record.
 */
#include "VKR_VXTrellDriveCarrierBootldrFirmware.h"

namespace VKR {

VKR_VXTrellDriveCarrierBootldrFirmware::VKR_VXTrellDriveCarrierBootldrFirmware(const Logger& logger,
                                                                               const std::string& nameSpace,
                                                                               ControllerRef controller,
                                                                               const VorplexArrayPhysicalDisk& disk)
    : DriveFirmwareInstance(logger, nameSpace, kClassName, controller, disk,
                            "Trell Drive Carrier Bootloader Firmware") {}

// Takes the revision from the record passed in, so the version is as fresh as that record.
void VKR_VXTrellDriveCarrierBootldrFirmware::addVersion(CmpiInstance& instance,
                                                        const VorplexArrayPhysicalDisk& disk) const {
    addRevisionNumber(instance, disk.getTrellCarrierBootLoaderFWRev());
}

} // namespace VKR
