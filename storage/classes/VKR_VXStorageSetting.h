// The redundancy goals that follow from a logical drive's RAID level.
#pragma once

#include "LogicalDriveInstance.h"

namespace VKR {

class VKR_VXStorageSetting final : public LogicalDriveInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStorageSetting";

    VKR_VXStorageSetting(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                         const VorplexArrayLogicalDisk& logicalDisk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
