// A controller as the physical package of its array controller.
#pragma once

#include "ControllerPackage.h"

namespace VKR {

class VKR_VXArrayControllerPhysicalPackage final : public ControllerPackage {
public:
    static constexpr const char* kClassName = "VKR_VXArrayControllerPhysicalPackage";

    VKR_VXArrayControllerPhysicalPackage(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ControllerPackage(logger, nameSpace, kClassName, controller) {}

    CmpiInstance getInstance() const override;
};

} // namespace VKR
