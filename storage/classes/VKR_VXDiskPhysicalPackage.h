// A physical drive as a part that can be replaced.
#pragma once

#include "DriveInstance.h"

namespace VKR {

class VKR_VXDiskPhysicalPackage final : public DriveInstance {
public:
    static constexpr const char* kClassName = "VKR_VXDiskPhysicalPackage";

    VKR_VXDiskPhysicalPackage(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                              const VorplexArrayPhysicalDisk& disk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
