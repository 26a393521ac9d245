// The SCSI endpoint through which the host reaches a controller.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXSCSIProtocolEndpoint final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXSCSIProtocolEndpoint";

    VKR_VXSCSIProtocolEndpoint(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
