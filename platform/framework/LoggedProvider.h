// The outermost link of a provider chain: logs each operation, and how it failed.
#pragma once

#include "ProviderDecorator.h"

namespace VKR {

class LoggedProvider final : public ProviderDecorator {
public:
    LoggedProvider(const CmpiBroker& broker, const Logger& logger, ProviderFactory makeNext)
        : ProviderDecorator(broker, logger, makeNext) {}

private:
    void around(const Operation& operation, const std::function<void()>& passOn) override;
};

} // namespace VKR
