// The SAS port through which one physical path reaches a drive.
#pragma once

#include "TargetInstance.h"

namespace VKR {

class VKR_VXTSASPort final : public TargetInstance {
public:
    static constexpr const char* kClassName = "VKR_VXTSASPort";

    VKR_VXTSASPort(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                   const VorplexArrayPhysicalDisk& disk, const VorplexArrayPhysicalPath& path, int pathNumber)
        : TargetInstance(logger, nameSpace, kClassName, controller, disk, path, pathNumber) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
