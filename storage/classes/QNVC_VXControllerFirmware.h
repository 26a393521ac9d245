// The view of a controller's firmware.
#pragma once

#include "ViewInstance.h"

namespace VKR {

class QNVC_VXControllerFirmware final : public ViewInstance {
public:
    static constexpr const char* kClassName = "QNVC_VXControllerFirmware";

    QNVC_VXControllerFirmware(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ViewInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string name() const { return "Vorplex Array Controller " + controllerLabel(); }
};

} // namespace VKR
