// Where an array controller's package sits in the server.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXArrayControllerLocation final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXArrayControllerLocation";

    VKR_VXArrayControllerLocation(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
