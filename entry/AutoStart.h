// The instance that publishes when a plug-in's worker runs. AutostartDecorator serves it and follows it.
#pragma once

#include "CmpiManagedInstance.h"

#include <cstdint>
#include <string>

namespace VKR {

struct AutoStartSettings {
    const char* className;
    const char* providerName;
    /// Poll units until the first run.
    std::uint16_t stagger;
};

/// Each plug-in derives its own, with a `static constexpr AutoStartSettings kSettings`.
class AutoStart : public CmpiManagedInstance {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

protected:
    AutoStart(const Logger& logger, const std::string& nameSpace, const AutoStartSettings& settings);

private:
    AutoStartSettings _settings;
    std::string _startedHostName;
};

} // namespace VKR
