// Runs the registered providers in this process and routes requests and up-calls to them.
#pragma once

#include "CimError.h"
#include "PlugIn.h"
#include "Registry.h"
#include "Request.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VkrHost {

/// Any thread may use it, several at once; failures are thrown as CimError. A process can have only one at a time,
/// because plug-ins stay loaded and each has one broker and one indication gate. A later one, like a real manager that
/// loads a plug-in again after a stop, gets new providers.
class ObjectManager {
public:
    /// Called on whichever thread delivers, with or without a subscription.
    using IndicationHandler = std::function<void(const Instance&)>;
    /// Called once for each provider, or interface of one, that cannot be loaded, on the thread that needed it.
    using FailureHandler = PlugIn::FailureHandler;

    /// Loads no provider: each is loaded by the first request, up-call or subscribe() that needs it, on that thread.
    /// One that cannot be loaded fails what needs it with status 1.
    ObjectManager(Registry registry, const std::filesystem::path& plugInDirectory, IndicationHandler onIndication,
                  const FailureHandler& onFailure = {});
    /// Stops every provider's broker, as a stopping object manager does, then sends every interface that was created
    /// its terminating cleanup, each provider on a thread of its own, and tears the brokers down (Broker::tearDown).
    /// No client's request may still be running; the providers' own threads may, and what they would load meanwhile
    /// is refused.
    ~ObjectManager();

    /// The results need a receiver for the kind that the operation gives.
    void request(const Request& request, const Results& results);

    // These reach every provider even when one fails, and then throw the first failure.

    /// Activates a filter on each provider, then enables its indications, and returns once the manager has been quiet
    /// as long as the providers wait for before they deliver: a run that begins from then on delivers.
    void subscribe();
    /// As an object manager that starts with a saved subscription does first; enableIndications() comes later.
    void activateFilters();
    /// Until a provider's indications are enabled, and again once they are disabled, its deliveries are refused.
    void enableIndications();
    /// Deactivates each provider's filter, then disables its indications.
    void unsubscribe();
    /// Calls PerformWork: storage and management processor first, so that the base server sees what they post.
    void work();
    /// A provider reads VKR_WORKER_TIMER whenever a factory is called, so this starts the timers that were off in the
    /// providers loaded so far. Those loaded later read it for themselves.
    void callFactories();

private:
    class Provider;

    Provider* findProvider(const std::string& name) const;
    void route(const Request& request, const Results& results);
    void forEachProvider(const std::function<void(Provider&)>& action);

    const Registry _registry;
    const IndicationHandler _onIndication;
    std::vector<std::unique_ptr<Provider>> _providers;
};

} // namespace VkrHost
