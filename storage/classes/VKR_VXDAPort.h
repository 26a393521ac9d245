// A controller's direct-attach port toward the host bus.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXDAPort final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXDAPort";

    VKR_VXDAPort(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
