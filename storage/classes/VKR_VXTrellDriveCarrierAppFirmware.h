// The application firmware of an authenticated drive carrier.
#pragma once

#include "DriveFirmwareInstance.h"

namespace VKR {

// ElementFactory makes this beside the carrier's bootloader instance, only for a drive that has a
// serial number and whose carrier reports Authenticated, and links it to the drive and the array
// system.
class VKR_VXTrellDriveCarrierAppFirmware final : public DriveFirmwareInstance {
public:
    static constexpr const char* kClassName = "VKR_VXTrellDriveCarrierAppFirmware";

    VKR_VXTrellDriveCarrierAppFirmware(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                       const VorplexArrayPhysicalDisk& disk);

private:
    void addVersion(CmpiInstance& instance, const VorplexArrayPhysicalDisk& disk) const override;
};

} // namespace VKR
