// An optional link of a provider chain: logs how long each operation took, at info level.
#pragma once

#include "ProviderDecorator.h"

namespace VKR {

class PerfmonDecorator final : public ProviderDecorator {
public:
    PerfmonDecorator(const CmpiBroker& broker, const Logger& logger, ProviderFactory makeNext)
        : ProviderDecorator(broker, logger, makeNext) {}

private:
    void around(const Operation& operation, const std::function<void()>& passOn) override;
};

} // namespace VKR
