// Runs the registered providers in this process and routes requests and up-calls to them.
#pragma once

#include "CimError.h"
#include "Registry.h"
#include "Request.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VkrHost {

/// Any thread may use it, several at once; failures are thrown as CimError. A process can have only one in its life,
/// because plug-ins stay loaded: a second one would get the same providers, with the state that the first left.
class ObjectManager {
public:
    /// Called on whichever thread delivers, with or without a subscription.
    using IndicationHandler = std::function<void(const Instance&)>;

    /// Starts every provider. One that cannot be started fails the requests for its classes with status 1.
    ObjectManager(Registry registry, const std::filesystem::path& plugInDirectory, IndicationHandler onIndication);
    /// Stops every provider's broker, as a stopping object manager does, then sends every interface its terminating
    /// cleanup, in the order of work(). No request may still be running; the providers' own threads may.
    ~ObjectManager();

    const std::vector<std::string>& startFailures() const { return _startFailures; }

    /// The results need a receiver for the kind that the operation gives.
    void request(const Request& request, const Results& results);

    // These reach every provider even when one fails, and then throw the first failure.

    /// Activates a filter on each provider, then enables its indications.
    void subscribe();
    /// As an object manager that starts with a saved subscription does first; enableIndications() comes later.
    void activateFilters();
    /// Until a provider's indications are enabled, and again once they are disabled, its deliveries are refused.
    void enableIndications();
    /// Deactivates each provider's filter, then disables its indications.
    void unsubscribe();
    /// Calls PerformWork: storage and management processor first, so that the base server sees what they post.
    void work();
    /// A provider reads VKR_WORKER_TIMER whenever a factory is called, so this starts timers that were off.
    void callFactories();

private:
    class Provider;

    Provider* findProvider(const std::string& name) const;
    void route(const Request& request, const Results& results);
    void forEachProvider(const std::function<void(Provider&)>& action);

    const Registry _registry;
    const IndicationHandler _onIndication;
    std::vector<std::unique_ptr<Provider>> _providers;
    std::vector<std::string> _startFailures;
};

} // namespace VkrHost
