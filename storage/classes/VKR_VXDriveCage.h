// An enclosure's drive cage.
#pragma once

#include "EnclosureInstance.h"

namespace VKR {

class VKR_VXDriveCage final : public EnclosureInstance {
public:
    static constexpr const char* kClassName = "VKR_VXDriveCage";

    VKR_VXDriveCage(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                    const VorplexArrayEnclosure& enclosure)
        : EnclosureInstance(logger, nameSpace, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
