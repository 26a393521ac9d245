// A controller as the physical package of its array system.
#pragma once

#include "ControllerPackage.h"

namespace VKR {

class VKR_VXPhysicalPackage final : public ControllerPackage {
public:
    static constexpr const char* kClassName = "VKR_VXPhysicalPackage";

    VKR_VXPhysicalPackage(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerPackage(logger, nameSpace, kClassName, controller) {}

    CmpiInstance getInstance() const override;
};

} // namespace VKR
