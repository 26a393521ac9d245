// A controller as the owner of its SAS ports.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXPortController final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXPortController";

    VKR_VXPortController(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
