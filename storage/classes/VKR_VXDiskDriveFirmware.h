// A drive's own firmware.
#pragma once

#include "DriveFirmwareInstance.h"

namespace VKR {

class VKR_VXDiskDriveFirmware final : public DriveFirmwareInstance {
public:
    static constexpr const char* kClassName = "VKR_VXDiskDriveFirmware";

    VKR_VXDiskDriveFirmware(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                            const VorplexArrayPhysicalDisk& disk);

private:
    void addVersion(CmpiInstance& instance, const VorplexArrayPhysicalDisk& disk) const override;
};

} // namespace VKR
