// The target endpoint of one physical path to a drive.
#pragma once

#include "TargetInstance.h"

namespace VKR {

class VKR_VXTSASSCSIProtocolEndpoint final : public TargetInstance {
public:
    static constexpr const char* kClassName = "VKR_VXTSASSCSIProtocolEndpoint";

    VKR_VXTSASSCSIProtocolEndpoint(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                   const VorplexArrayPhysicalDisk& disk, const VorplexArrayPhysicalPath& path,
                                   int pathNumber)
        : TargetInstance(logger, nameSpace, kClassName, controller, disk, path, pathNumber) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
