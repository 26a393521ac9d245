// A controller's firmware.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXFirmware final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXFirmware";

    VKR_VXFirmware(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
