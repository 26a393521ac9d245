// The media-access counters of a drive that keeps them.
#pragma once

#include "DriveInstance.h"

namespace VKR {

class VKR_VXMediaAccessStatData final : public DriveInstance {
public:
    static constexpr const char* kClassName = "VKR_VXMediaAccessStatData";

    VKR_VXMediaAccessStatData(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                              const VorplexArrayPhysicalDisk& disk);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
