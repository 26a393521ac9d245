// An enclosure's processor, which carries the status of the enclosure, its fans, power supplies and temperature.
#pragma once

#include "EnclosureInstance.h"
#include "Identity.h"

namespace VKR {

class VKR_VXStorageEnclosureProcessor final : public EnclosureInstance {
public:
    static constexpr const char* kClassName = kEnclosureProcessorClassName;

    VKR_VXStorageEnclosureProcessor(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                    const VorplexArrayEnclosure& enclosure)
        : EnclosureInstance(logger, nameSpace, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
