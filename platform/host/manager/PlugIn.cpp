#include "PlugIn.h"

#include "PathText.h"

#include <dlfcn.h>

namespace VkrHost {
namespace {

constexpr const char* kInstanceFactory = "_Generic_Create_InstanceMI";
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

} // namespace

PlugIn::PlugIn(std::string providerName, std::filesystem::path library, UpCalls& upCalls)
    : _providerName(std::move(providerName)), _library(std::move(library)), _broker(upCalls) {}

template <class Interface>
Interface* PlugIn::create(const char* factoryName) const {
    const auto failure = [this](const std::string& reason) {
        return CimError(CMPI_RC_ERR_FAILED, "provider " + _providerName + " cannot be loaded: " + reason);
    };
    void* library = dlopen(_library.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* symbol = library ? dlsym(library, factoryName) : nullptr;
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
        throw failure(std::string(factoryName) + " returned nothing" + (message.empty() ? "" : ": " + message));
    }
    return interface;
}

PlugIn::Interfaces PlugIn::createInterfaces() const {
    Interfaces created;
    try {
        created.instance = create<CMPIInstanceMI>(kInstanceFactory);
        created.association = create<CMPIAssociationMI>("_Generic_Create_AssociationMI");
        created.method = create<CMPIMethodMI>("_Generic_Create_MethodMI");
        created.indication = create<CMPIIndicationMI>("_Generic_Create_IndicationMI");
    } catch (const CimError& error) {
        created.failure = error.what();
    }
    return created;
}

const PlugIn::Interfaces& PlugIn::interfaces() {
    std::unique_lock lock(_mutex);
    if (!_interfaces) {
        // A factory may make up-calls, and it has to bear being called by two threads at once.
        lock.unlock();
        Interfaces created = createInterfaces();
        lock.lock();
        if (!_interfaces) {
            _interfaces = std::move(created);
        }
    }
    if (!_interfaces->failure.empty()) {
        throw CimError(CMPI_RC_ERR_FAILED, _interfaces->failure);
    }
    return *_interfaces;
}

void PlugIn::start() {
    interfaces();
}

void PlugIn::callFactory() {
    start();
    create<CMPIInstanceMI>(kInstanceFactory);
}

void PlugIn::serve(const Request& request, const Results& results) {
    CMPIInstanceMI* instances = interfaces().instance;
    CMPIAssociationMI* associations = interfaces().association;
    const Call call;
    const auto ask = [&](auto* interface, auto function, auto... arguments) {
        callProvider(interface, function, call, make<CMPIResult>(results), make<CMPIObjectPath>(requestPath(request)),
                     arguments...);
    };
    std::vector<const char*> properties = namesOf(request.properties);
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
        return ask(instances, &CMPIInstanceMIFT::modifyInstance,
                   make<CMPIInstance>({requestPath(request), request.values}), properties.data());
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
        ask(interfaces().method, &CMPIMethodMIFT::invokeMethod, request.method.c_str(), make<CMPIArgs>(request.values),
            out);
        if (results.onOutputArguments) {
            results.onOutputArguments(contentsOf(out));
        }
    }
}

void PlugIn::activateFilter() {
    const Call call;
    changeFilter(interfaces().indication, &CMPIIndicationMIFT::activateFilter, call);
}

void PlugIn::enableIndications() {
    const Call call;
    callProvider(interfaces().indication, &CMPIIndicationMIFT::enableIndications, call);
}

void PlugIn::subscribe() {
    activateFilter();
    enableIndications();
}

void PlugIn::deActivateFilter() {
    const Call call;
    changeFilter(interfaces().indication, &CMPIIndicationMIFT::deActivateFilter, call);
}

void PlugIn::disableIndications() {
    const Call call;
    callProvider(interfaces().indication, &CMPIIndicationMIFT::disableIndications, call);
}

void PlugIn::cleanup() noexcept {
    const Interfaces created = [this] {
        const std::scoped_lock lock(_mutex);
        return _interfaces.value_or(Interfaces{});
    }();
    terminate(created.instance);
    terminate(created.association);
    terminate(created.method);
    terminate(created.indication);
}

} // namespace VkrHost
