#include "ObjectManager.h"

#include "CimNames.h"
#include "HypervisorClass.h"
#include "PathText.h"
#include "PlugIn.h"
#include "Settings.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <set>
#include <thread>

namespace VkrHost {
namespace {

/// How long the end waits for up-calls that came before the stop to be answered.
constexpr std::chrono::seconds kTearDownWait{1};

constexpr std::string_view kWorkOrder[] = {"VKRVorplexArray", "VKRMPLite", "VKRBaseServer"};
constexpr std::string_view kIndicationParents[] = {"CIM_AlertIndication", "CIM_ProcessIndication", "CIM_Indication"};

/// The same receiver, which now also sets a flag.
template <class Result>
std::function<void(const Result&)> noting(const std::function<void(const Result&)>& receiver, bool& received) {
    return [&](const Result& result) {
        received = true;
        receiver(result);
    };
}

} // namespace

/// A plug-in with a broker of its own, so that its up-calls are known to come from it.
class ObjectManager::Provider final : public UpCalls {
public:
    Provider(ObjectManager& manager, const Registration& registration, const std::filesystem::path& directory,
             const FailureHandler& onFailure)
        : _manager(manager), _name(registration.provider),
          _plugIn(_name, directory / ("lib" + registration.location + ".so"), *this, onFailure) {}

    const std::string& name() const { return _name; }
    PlugIn& plugIn() { return _plugIn; }

    void enableIndications() {
        // Before the call, as in OpenPegasus, whose broker looks at the provider's record.
        _deliveries = true;
        _plugIn.enableIndications();
    }

    void unsubscribe() {
        _plugIn.deActivateFilter();
        _deliveries = false;
        _plugIn.disableIndications();
    }

    void note(const Registration& registration) {
        if (registration.association) {
            for (const std::string& nameSpace : registration.nameSpaces) {
                _associationNameSpaces.insert(foldedName(nameSpace));
            }
        }
        if (registration.method && !_workerClass) {
            _workerClass = {registration.nameSpaces.front(), registration.className};
        }
    }

    bool hasAssociationsIn(std::string_view nameSpace) const {
        return _associationNameSpaces.contains(foldedName(nameSpace));
    }

    void work() {
        if (!_workerClass) {
            return;
        }
        std::string returned;
        request({.operation = Operation::InvokeMethod, .path = *_workerClass, .method = "PerformWork"},
                {.onReturn = [&returned](const Value& value) { returned = toText(value); }});
        if (returned != "0") {
            throw CimError(CMPI_RC_ERR_FAILED, "PerformWork of " + _name + " returned " + returned);
        }
    }

    void request(const Request& request, const Results& results) override { _manager.request(request, results); }

    void deliverIndication(std::string_view nameSpace, const Instance& indication) override {
        if (!_deliveries) {
            throw CimError(CMPI_RC_ERR_FAILED, "indications of " + _name + " are not enabled");
        }
        const std::string& className = indication.path.className;
        const Registration* registration = _manager._registry.find(nameSpace, className);
        if (!registration || !registration->indication || registration->provider != _name) {
            throw CimError(CMPI_RC_ERR_FAILED,
                           _name + " is not registered for the indication " + std::string(nameSpace) + ':' + className);
        }
        _manager._onIndication(indication);
    }

    /// There is no class repository: classes are flat, but for the parents that every indication has.
    bool classPathIsA(const ObjectPath& path, std::string_view className) override {
        const Registration* registration = _manager._registry.find(path.nameSpace, path.className);
        const auto isAsked = [className](std::string_view name) { return sameName(name, className); };
        return isAsked(path.className) || (registration != nullptr && registration->indication &&
                                           std::ranges::any_of(kIndicationParents, isAsked));
    }

private:
    ObjectManager& _manager;
    std::string _name;
    PlugIn _plugIn;
    std::set<std::string> _associationNameSpaces;
    std::optional<ObjectPath> _workerClass;
    std::atomic<bool> _deliveries = false;
};

ObjectManager::ObjectManager(Registry registry, const std::filesystem::path& plugInDirectory,
                             IndicationHandler onIndication, const FailureHandler& onFailure)
    : _registry(std::move(registry)), _onIndication(std::move(onIndication)) {
    for (const Registration& registration : _registry.all()) {
        if (!findProvider(registration.provider)) {
            _providers.push_back(std::make_unique<Provider>(*this, registration, plugInDirectory, onFailure));
        }
        findProvider(registration.provider)->note(registration);
    }
    std::ranges::sort(_providers, {}, [](const std::unique_ptr<Provider>& provider) {
        return std::pair(std::ranges::find(kWorkOrder, provider->name()), provider->name());
    });
}

ObjectManager::~ObjectManager() {
    for (const auto& provider : _providers) {
        provider->plugIn().stop();
    }
    {
        // At once, as real managers stop their provider processes or agents each on its own.
        std::vector<std::jthread> cleanups;
        for (const auto& provider : _providers) {
            cleanups.emplace_back([&plugIn = provider->plugIn()] { plugIn.cleanup(); });
        }
    }
    // Calls that came before the stop may still be answered meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + kTearDownWait;
    for (const auto& provider : _providers) {
        provider->plugIn().tearDown(deadline);
    }
}

void ObjectManager::request(const Request& request, const Results& results) {
    Results watched = results;
    bool answered = false;
    if (request.operation == Operation::GetInstance) {
        watched.onInstance = noting(results.onInstance, answered);
    } else if (request.operation == Operation::InvokeMethod) {
        watched.onReturn = noting(results.onReturn, answered);
    }

    route(request, watched);

    if (request.operation == Operation::GetInstance && !answered) {
        throw CimError(CMPI_RC_ERR_NOT_FOUND, "there is no " + toText(request.path));
    }
    if (request.operation == Operation::InvokeMethod && !answered) {
        throw CimError(CMPI_RC_ERR_FAILED, request.method + " returned no value");
    }
}

void ObjectManager::route(const Request& request, const Results& results) {
    const ObjectPath& path = request.path;
    const Registration* registration = _registry.find(path.nameSpace, path.className);
    if (!registration && !HypervisorClass::isClassOf(path)) {
        throw CimError(CMPI_RC_ERR_INVALID_CLASS, "there is no class " + path.className + " in " + path.nameSpace);
    }

    if (isAssociationRequest(request.operation)) {
        for (const auto& provider : _providers) {
            if (provider->hasAssociationsIn(path.nameSpace)) {
                provider->plugIn().serve(request, results);
            }
        }
    } else if (registration) {
        findProvider(registration->provider)->plugIn().serve(request, results);
    } else {
        HypervisorClass::serve(request, results);
    }
}

void ObjectManager::subscribe() {
    forEachProvider([](Provider& provider) {
        provider.plugIn().activateFilter();
        provider.enableIndications();
    });
    // The providers hold their alerts until the manager has been quiet that long: as a manager does once it has
    // started, this one then says nothing for a while.
    std::this_thread::sleep_for(VKR::Settings::kQuietUnits * VKR::Settings::pollUnit());
}

void ObjectManager::activateFilters() {
    forEachProvider([](Provider& provider) { provider.plugIn().activateFilter(); });
}

void ObjectManager::enableIndications() {
    forEachProvider(&Provider::enableIndications);
}

void ObjectManager::unsubscribe() {
    forEachProvider(&Provider::unsubscribe);
}

void ObjectManager::work() {
    forEachProvider(&Provider::work);
}

void ObjectManager::callFactories() {
    forEachProvider([](Provider& provider) { provider.plugIn().callFactories(); });
}

ObjectManager::Provider* ObjectManager::findProvider(const std::string& name) const {
    const auto found = std::ranges::find(_providers, name, &Provider::name);
    return found == _providers.end() ? nullptr : found->get();
}

void ObjectManager::forEachProvider(const std::function<void(Provider&)>& action) {
    std::exception_ptr firstFailure;
    for (const auto& provider : _providers) {
        try {
            action(*provider);
        } catch (const CimError&) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

} // namespace VkrHost
