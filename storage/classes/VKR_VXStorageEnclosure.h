// An enclosure as a physical package.
#pragma once

#include "EnclosureInstance.h"
#include "Identity.h"

namespace VKR {

class VKR_VXStorageEnclosure final : public EnclosureInstance {
public:
    static constexpr const char* kClassName = kStorageEnclosureClassName;

    VKR_VXStorageEnclosure(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                           const VorplexArrayEnclosure& enclosure)
        : EnclosureInstance(logger, nameSpace, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
