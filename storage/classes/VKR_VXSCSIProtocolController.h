// The SCSI protocol controller that exposes a controller's logical drives.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXSCSIProtocolController final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXSCSIProtocolController";

    VKR_VXSCSIProtocolController(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
