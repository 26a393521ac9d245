// Where a physical drive sits.
#pragma once

#include "DriveInstance.h"

namespace VKR {

class VKR_VXDiskDriveLocation final : public DriveInstance {
public:
    static constexpr const char* kClassName = "VKR_VXDiskDriveLocation";

    VKR_VXDiskDriveLocation(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                            const VorplexArrayPhysicalDisk& disk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
