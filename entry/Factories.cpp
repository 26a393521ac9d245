// The four functions that an object manager calls, and the cache that gives them all the same provider until a
// terminating cleanup has ended it.
#include "ProviderChain.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace VKR {
namespace {

std::mutex providerCacheMutex;

Provider* getCachedProvider(const CmpiBroker& broker, const std::string& name) {
    // Never destroyed: an object manager may end the process without cleanup, while a worker is running.
    static auto& providerCache = *new std::map<std::string, std::unique_ptr<Provider>>;
    // Kept for the same reason: a run that a terminating cleanup left may still be inside one of them.
    static auto& endedProviders = *new std::vector<std::unique_ptr<Provider>>;

    const std::scoped_lock lock(providerCacheMutex);
    auto cached = providerCache.find(name);
    if (cached != providerCache.end() && cached->second->hasEnded()) {
        // The library is never unmapped, so a manager that loads the plug-in again after a stop would otherwise find
        // what the last one left: the start alerts sent, the hardware's states reported, indications enabled.
        endedProviders.push_back(std::move(cached->second));
        providerCache.erase(cached);
        cached = providerCache.end();
    }
    if (cached == providerCache.end()) {
        std::unique_ptr<Provider> provider = createProvider(broker, name);
        if (!provider) {
            return nullptr;
        }
        cached = providerCache.emplace(name, std::move(provider)).first;
    }
    cached->second->incRefcount();
    return cached->second.get();
}

template <class MI, class Interface>
MI* createMI(const char* factory, MI* (Interface::*getMI)(), const CMPIBroker* broker, const CMPIContext* context,
             const char* name) noexcept {
    if (!broker || !name) {
        return nullptr;
    }
    Logger logger;
    try {
        logger.appendLogSource(name);
        Provider* provider = getCachedProvider(CmpiBroker(broker), name);
        if (!provider) {
            return nullptr;
        }
        provider->initialize(CmpiBroker(broker), CmpiContext(context));
        return (provider->*getMI)();
    } catch (const CmpiStatus& status) {
        logger.error("%s: %s constructor threw CmpiStatus exception: %s", factory, name, status.str().c_str());
    } catch (const std::exception& error) {
        logger.error("%s: %s constructor threw std::exception: %s", factory, name, error.what());
    } catch (...) {
        logger.error("%s: %s constructor threw unknown exception", factory, name);
    }
    return nullptr;
}

} // namespace
} // namespace VKR

// NOLINTBEGIN(bugprone-reserved-identifier): the names are CMPI's.
extern "C" {

CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext* context, const char* name,
                                           CMPIStatus*) {
    return VKR::createMI("_Generic_Create_InstanceMI", &VKR::Provider::getInstanceMI, broker, context, name);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext* context, const char* name,
                                                 CMPIStatus*) {
    return VKR::createMI("_Generic_Create_AssociationMI", &VKR::Provider::getAssociationMI, broker, context, name);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext* context, const char* name,
                                       CMPIStatus*) {
    return VKR::createMI("_Generic_Create_MethodMI", &VKR::Provider::getMethodMI, broker, context, name);
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext* context, const char* name,
                                               CMPIStatus*) {
    return VKR::createMI("_Generic_Create_IndicationMI", &VKR::Provider::getIndicationMI, broker, context, name);
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier)
