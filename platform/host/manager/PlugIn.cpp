#include "PlugIn.h"

#include "PathText.h"

#include <dlfcn.h>

#include <chrono>

namespace VkrHost {
namespace {

constexpr const char* kFilterClass = "CIM_Indication";
constexpr CMPIBoolean kTrue = 1;

/// An exception that escapes a provider ends the process here, as it would end a real object manager's.
template <class Function, class... Arguments>
auto enter(Function function, Arguments... arguments) noexcept {
    return function(arguments...);
}

template <class Interface, class Function, class... Arguments>
void callProvider(Interface* interface, Function function, const Call& call, Arguments... arguments) {
    Call::check(enter(interface->ft->*function, interface, call.context(), arguments...));
}

/// A request's path comes without a host.
ObjectPath requestPath(const Request& request) {
    return {request.path.nameSpace, request.path.className, request.path.keys};
}

const char* charsOf(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

/// Empty for no list, so that data() is NULL.
std::vector<const char*> namesOf(const PropertyList& properties) {
    std::vector<const char*> names;
    if (properties) {
        for (const std::string& name : *properties) {
            names.push_back(name.c_str());
        }
        names.push_back(nullptr);
    }
    return names;
}

/// OpenPegasus makes a missing list of the names of the properties sent, in their order.
PropertyList modifiedProperties(const Request& request) {
    if (request.properties) {
        return request.properties;
    }
    std::vector<std::string> names;
    for (const NamedValue& value : request.values) {
        names.push_back(value.name);
    }
    return names;
}

/// What a request hands over, which cannot give its own path.
CMPIInstance* argument(Instance instance) {
    auto* handle = make<CMPIInstance>(std::move(instance));
    objectOf(handle).state.isArgument = true;
    return handle;
}

template <class Function>
void changeFilter(CMPIIndicationMI* interface, Function function, const Call& call) {
    callProvider(interface, function, call, make<CMPISelectExp>(std::string("SELECT * FROM ") + kFilterClass),
                 kFilterClass, make<CMPIObjectPath>({std::string(kDefaultNameSpace), kFilterClass}), kTrue);
}

template <class Interface>
void terminate(Interface* interface) noexcept {
    if (interface) {
        const Call call(Call::Entries::None);
        interface->ft->cleanup(interface, call.context(), kTrue);
    }
}

template <class Interface>
constexpr const char* factoryName();
template <>
constexpr const char* factoryName<CMPIInstanceMI>() {
    return "_Generic_Create_InstanceMI";
}
template <>
constexpr const char* factoryName<CMPIAssociationMI>() {
    return "_Generic_Create_AssociationMI";
}
template <>
constexpr const char* factoryName<CMPIMethodMI>() {
    return "_Generic_Create_MethodMI";
}
template <>
constexpr const char* factoryName<CMPIIndicationMI>() {
    return "_Generic_Create_IndicationMI";
}

} // namespace

PlugIn::PlugIn(std::string providerName, std::filesystem::path library, UpCalls& upCalls, FailureHandler onFailure)
    : _providerName(std::move(providerName)), _library(std::move(library)), _broker(upCalls, _providerName),
      _onFailure(std::move(onFailure)) {}

CimError PlugIn::failure(const std::string& reason) const {
    return {CMPI_RC_ERR_FAILED, "provider " + _providerName + " cannot be loaded: " + reason};
}

void PlugIn::beginCreation() {
    if (_ended) {
        throw failure("the object manager is stopping");
    }
    if (!_handle && _libraryFailure.empty()) {
        _handle = dlopen(_library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!_handle) {
            _libraryFailure = failure(dlerror()).what();
            report(_libraryFailure);
        }
    }
    if (!_handle) {
        throw CimError(CMPI_RC_ERR_FAILED, _libraryFailure);
    }
    ++_creating;
}

void PlugIn::endCreation() {
    --_creating;
    _createdOne.notify_all();
}

void PlugIn::report(const std::string& failure) const {
    if (_onFailure) {
        _onFailure(failure);
    }
}

template <class Interface>
Interface* PlugIn::create() const {
    const char* name = factoryName<Interface>();
    void* symbol = dlsym(_handle, name);
    if (!symbol) {
        throw failure(dlerror());
    }
    using Factory = Interface* (*)(const CMPIBroker*, const CMPIContext*, const char*, CMPIStatus*);
    const Call call;
    CMPIStatus status{CMPI_RC_OK, nullptr};
    Interface* interface =
        enter(reinterpret_cast<Factory>(symbol), _broker.handle(), call.context(), _providerName.c_str(), &status);
    if (!interface) {
        const std::string message = Call::messageOf(status);
        throw failure(std::string(name) + " returned nothing" + (message.empty() ? "" : ": " + message));
    }
    return interface;
}

template <class Interface>
Interface* PlugIn::get() {
    std::unique_lock lock(_mutex);
    auto& slot = std::get<Slot<Interface>>(_slots);
    if (!slot.interface && slot.failure.empty()) {
        beginCreation();
        lock.unlock();
        // Unlocked: a factory may make up-calls, and other threads may create this interface or another meanwhile, as
        // in real object managers.
        Slot<Interface> made;
        try {
            made.interface = create<Interface>();
        } catch (const CimError& error) {
            made.failure = error.what();
        } catch (...) {
            lock.lock();
            endCreation();
            throw;
        }
        lock.lock();
        // The first stays; a provider gives the same table every time.
        if (!slot.interface && slot.failure.empty()) {
            slot = made;
            if (!made.failure.empty()) {
                report(made.failure);
            }
        }
        endCreation();
    }
    if (!slot.failure.empty()) {
        throw CimError(CMPI_RC_ERR_FAILED, slot.failure);
    }
    return slot.interface;
}

template <class Interface>
Interface* PlugIn::created() {
    const std::scoped_lock lock(_mutex);
    return std::get<Slot<Interface>>(_slots).interface;
}

template <class Interface>
void PlugIn::callAgain() {
    {
        const std::scoped_lock lock(_mutex);
        if (!std::get<Slot<Interface>>(_slots).interface) {
            return;
        }
        beginCreation();
    }
    const auto end = [this] {
        const std::scoped_lock lock(_mutex);
        endCreation();
    };
    try {
        create<Interface>();
    } catch (...) {
        end();
        throw;
    }
    end();
}

void PlugIn::callFactories() {
    callAgain<CMPIInstanceMI>();
    callAgain<CMPIAssociationMI>();
    callAgain<CMPIMethodMI>();
    callAgain<CMPIIndicationMI>();
}

void PlugIn::serve(const Request& request, const Results& results) {
    // Only the interface that the operation needs, as in OpenPegasus.
    CMPIInstanceMI* instances = nullptr;
    CMPIAssociationMI* associations = nullptr;
    CMPIMethodMI* methods = nullptr;
    if (isAssociationRequest(request.operation)) {
        associations = get<CMPIAssociationMI>();
    } else if (request.operation == Operation::InvokeMethod) {
        methods = get<CMPIMethodMI>();
    } else {
        instances = get<CMPIInstanceMI>();
    }
    const Call call;
    auto* result = make<CMPIResult>(results);
    const auto ask = [&](auto* interface, auto function, auto... arguments) {
        callProvider(interface, function, call, result, make<CMPIObjectPath>(requestPath(request)), arguments...);
        if (!objectOf(result).state.done) {
            throw CimError(CMPI_RC_ERR_FAILED, "provider " + _providerName + " succeeded without calling returnDone");
        }
    };
    const PropertyList propertyList =
        request.operation == Operation::ModifyInstance ? modifiedProperties(request) : request.properties;
    std::vector<const char*> properties = namesOf(propertyList);
    const char* assocClass = charsOf(request.filter.assocClass);
    const char* resultClass = charsOf(request.filter.resultClass);
    const char* role = charsOf(request.filter.role);
    const char* resultRole = charsOf(request.filter.resultRole);

    switch (request.operation) {
    case Operation::EnumerateInstances:
        return ask(instances, &CMPIInstanceMIFT::enumerateInstances, properties.data());
    case Operation::EnumerateInstanceNames:
        return ask(instances, &CMPIInstanceMIFT::enumerateInstanceNames);
    case Operation::GetInstance:
        return ask(instances, &CMPIInstanceMIFT::getInstance, properties.data());
    case Operation::ModifyInstance:
        return ask(instances, &CMPIInstanceMIFT::modifyInstance, argument({requestPath(request), request.values}),
                   properties.data());
    case Operation::Associators:
        return ask(associations, &CMPIAssociationMIFT::associators, assocClass, resultClass, role, resultRole,
                   properties.data());
    case Operation::AssociatorNames:
        return ask(associations, &CMPIAssociationMIFT::associatorNames, assocClass, resultClass, role, resultRole);
    case Operation::References:
        return ask(associations, &CMPIAssociationMIFT::references, resultClass, role, properties.data());
    case Operation::ReferenceNames:
        return ask(associations, &CMPIAssociationMIFT::referenceNames, resultClass, role);
    case Operation::InvokeMethod:
        auto* out = make<CMPIArgs>({});
        ask(methods, &CMPIMethodMIFT::invokeMethod, request.method.c_str(), make<CMPIArgs>(request.values), out);
        if (results.onOutputArguments) {
            results.onOutputArguments(contentsOf(out));
        }
    }
}

void PlugIn::activateFilter() {
    const Call call;
    changeFilter(get<CMPIIndicationMI>(), &CMPIIndicationMIFT::activateFilter, call);
}

void PlugIn::enableIndications() {
    const Call call;
    callProvider(get<CMPIIndicationMI>(), &CMPIIndicationMIFT::enableIndications, call);
}

void PlugIn::subscribe() {
    activateFilter();
    enableIndications();
}

// A manager deactivates a filter only where it activated one, and loads nothing for that.

void PlugIn::deActivateFilter() {
    if (auto* indications = created<CMPIIndicationMI>()) {
        const Call call;
        changeFilter(indications, &CMPIIndicationMIFT::deActivateFilter, call);
    }
}

void PlugIn::disableIndications() {
    if (auto* indications = created<CMPIIndicationMI>()) {
        const Call call;
        callProvider(indications, &CMPIIndicationMIFT::disableIndications, call);
    }
}

void PlugIn::cleanup() noexcept {
    const auto slots = [this] {
        std::unique_lock lock(_mutex);
        _ended = true;
        // An interface being created now must get its cleanup too, or its provider's threads would outlive the host.
        // A factory that hangs must not hold up the end, though.
        _createdOne.wait_for(lock, std::chrono::seconds(10), [this] { return _creating == 0; });
        return _slots;
    }();
    terminate(std::get<Slot<CMPIInstanceMI>>(slots).interface);
    terminate(std::get<Slot<CMPIAssociationMI>>(slots).interface);
    terminate(std::get<Slot<CMPIMethodMI>>(slots).interface);
    terminate(std::get<Slot<CMPIIndicationMI>>(slots).interface);
}

} // namespace VkrHost
