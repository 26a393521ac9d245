// How a plug-in's provider is built: LoggedProvider, AutostartDecorator, PerfmonDecorator if switched on, the provider.
#pragma once

#include "AutoStart.h"
#include "AutostartDecorator.h"
#include "LoggedProvider.h"
#include "PerfmonDecorator.h"

#include <memory>
#include <string>

namespace VKR {

/// Each plug-in's CreateProvider.cpp defines this as ProviderChain<its provider, its auto-start class>::createProvider.
/// Null means that the name is not the plug-in's.
std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name);

template <class ProviderClass, class AutoStartClass>
class ProviderChain {
public:
    static std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name) {
        if (CmpiName(name) != AutoStartClass::kSettings.providerName) {
            return nullptr;
        }
        return std::make_unique<LoggedProvider>(broker, Logger(name), createAutostartDecorator);
    }

private:
    static std::unique_ptr<Provider> createAutostartDecorator(const CmpiBroker& broker, const Logger& logger) {
        const ProviderFactory makeNext = VKRUtil::PerfmonEnabled() ? createPerfmonDecorator : createProviderInstance;
        return std::make_unique<AutostartDecorator>(broker, logger,
                                                    std::make_unique<AutoStartClass>(logger, kNameSpace), makeNext);
    }

    static std::unique_ptr<Provider> createPerfmonDecorator(const CmpiBroker& broker, const Logger& logger) {
        return std::make_unique<PerfmonDecorator>(broker, logger, createProviderInstance);
    }

    static std::unique_ptr<Provider> createProviderInstance(const CmpiBroker& broker, const Logger& logger) {
        return std::make_unique<ProviderClass>(broker, logger);
    }
};

} // namespace VKR
