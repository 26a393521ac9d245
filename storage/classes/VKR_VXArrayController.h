// A storage controller with its cache and battery.
#pragma once

#include "ControllerInstance.h"
#include "Identity.h"

namespace VKR {

class VKR_VXArrayController final : public ControllerInstance {
public:
    static constexpr const char* kClassName = kArrayControllerClassName;

    VKR_VXArrayController(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
