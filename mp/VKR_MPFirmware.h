// The firmware that a management processor runs.
#pragma once

#include "ProcessorInstance.h"

namespace VKR {

class VKR_MPFirmware final : public ProcessorInstance {
public:
    // Becomes part of the InstanceID through identifier(), so a different name here would change
    // the key of every firmware instance.
    static constexpr const char* kClassName = "VKR_MPFirmware";

    VKR_MPFirmware(const Logger& logger, const std::string& nameSpace, const ProcessorSource& source)
        : ProcessorInstance(logger, nameSpace, kClassName, source) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

} // namespace VKR
