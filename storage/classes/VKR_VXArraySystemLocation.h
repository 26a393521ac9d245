// Where an array system's package sits in the server.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXArraySystemLocation final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXArraySystemLocation";

    VKR_VXArraySystemLocation(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
