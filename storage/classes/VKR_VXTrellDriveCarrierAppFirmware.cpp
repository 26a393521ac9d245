#include "VKR_VXTrellDriveCarrierAppFirmware.h"

namespace VKR {

VKR_VXTrellDriveCarrierAppFirmware::VKR_VXTrellDriveCarrierAppFirmware(const Logger& logger,
                                                                       const std::string& nameSpace,
                                                                       ControllerRef controller,
                                                                       const VorplexArrayPhysicalDisk& disk)
    : DriveFirmwareInstance(logger, nameSpace, kClassName, controller, disk,
                            "Trell Drive Carrier Application Firmware") {}

void VKR_VXTrellDriveCarrierAppFirmware::addVersion(CmpiInstance& instance,
                                                    const VorplexArrayPhysicalDisk& disk) const {
    addRevisionNumber(instance, disk.getTrellCarrierAppFWRev());
}

} // namespace VKR
