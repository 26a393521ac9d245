// The firmware of an enclosure's processor.
#pragma once

#include "EnclosureInstance.h"

namespace VKR {

class VKR_VXEnclosureFirmware final : public EnclosureInstance {
public:
    static constexpr const char* kClassName = "VKR_VXEnclosureFirmware";

    VKR_VXEnclosureFirmware(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                            const VorplexArrayEnclosure& enclosure)
        : EnclosureInstance(logger, nameSpace, kClassName, controller, enclosure) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
