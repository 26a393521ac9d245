// A physical drive.
#pragma once

#include "DriveInstance.h"
#include "Identify.h"
#include "Identity.h"

namespace VKR {

class VKR_VXDiskDrive final : public DriveInstance {
public:
    static constexpr const char* kClassName = kDiskDriveClassName;

    VKR_VXDiskDrive(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                    const VorplexArrayPhysicalDisk& disk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// "Identify" lights this drive, and fails the request when it is gone.
    IdentifyResult invokeMethod(const CmpiName& method, const CmpiArgs& args) const;
};

} // namespace VKR
