// A controller as a product. Its firmware version is a key, so an update changes its path.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class VKR_VXProduct final : public ControllerInstance {
public:
    static constexpr const char* kClassName = "VKR_VXProduct";

    VKR_VXProduct(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
