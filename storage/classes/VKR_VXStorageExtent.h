// A physical drive as raw capacity: the end by which pools, volumes and redundancy sets name it.
#pragma once

#include "DriveInstance.h"

namespace VKR {

class VKR_VXStorageExtent final : public DriveInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStorageExtent";

    VKR_VXStorageExtent(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                        const VorplexArrayPhysicalDisk& disk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
