/*
 * Implements a provider library whose factories hand out function tables that record each call in
 * a shared log. Its interfaces report success, and hooks set by the tests supply the rest:
 * results, delays and up-calls. Each interface carries a pointer to its provider's name and
 * broker, which is how the shared functions know whom they are acting for.
 */
#include "Probe.h"

#include <map>
#include <mutex>

namespace Probe {

std::vector<std::string> calls;
decltype(method) method;
decltype(modify) modify;
bool returnsDone = true;
decltype(factory) factory;
decltype(cleanup) cleanup;

namespace {

struct Provider {
    std::string name;
    const CMPIBroker* broker = nullptr;
};

// Providers can be cleaned up on several threads at once, so writes to the log are serialised. It
// is held only while a line is added, so a hook that blocks does not keep others from logging.
std::mutex callsMutex;

void note(const std::string& call) {
    const std::scoped_lock lock(callsMutex);
    calls.push_back(call);
}

// Expects the hdl that create() stored, and logs for example "P get".
CMPIStatus note(void* provider, const std::string& call) {
    note(static_cast<Provider*>(provider)->name + ' ' + call);
    return {CMPI_RC_OK, nullptr};
}

CMPIStatus cleanedUp(void* provider, const std::string& call) {
    // The hook runs before the line is logged, so a cleanup appears in the log only once its hook
    // has returned.
    if (cleanup) {
        cleanup(static_cast<Provider*>(provider)->name);
    }
    return note(provider, call);
}

// Leaves out returnDone on demand but passes on the same status, so a test can have a success that
// was never completed.
CMPIStatus done(const CMPIResult* result, CMPIStatus status) {
    if (returnsDone) {
        result->ft->returnDone(result);
    }
    return status;
}

CMPIInstanceMIFT instanceFunctions{
    .cleanup =
        [](auto* self, const CMPIContext* context, CMPIBoolean terminating) {
            // A terminating cleanup with an empty context logs "end"; one with entries would log
            // "end with entries".
            const bool bare = context->ft->getEntryCount(context, nullptr) == 0;
            return cleanedUp(self->hdl, std::string(terminating != 0 ? "end" : "idle") + (bare ? "" : " with entries"));
        },
    .getInstance = [](auto* self, auto, auto* result, auto...) { return done(result, note(self->hdl, "get")); },
    .modifyInstance =
        [](auto* self, auto, auto* result, auto, const CMPIInstance* instance, const char** properties) {
            const CMPIStatus status = note(self->hdl, "modify");
            modify(instance, properties);
            return done(result, status);
        },
};

CMPIAssociationMIFT associationFunctions{
    .cleanup = [](auto* self, auto...) { return cleanedUp(self->hdl, "end associations"); },
    .referenceNames = [](auto* self, auto, auto* result,
                         auto...) { return done(result, note(self->hdl, "references")); },
};

CMPIMethodMIFT methodFunctions{
    .cleanup = [](auto* self, auto...) { return cleanedUp(self->hdl, "end methods"); },
    .invokeMethod =
        [](auto* self, auto* context, auto* result, auto* path, const char* name, auto...) {
            // The status is success whatever the hook does, so a method that fails in a test was
            // judged so by the manager.
            const CMPIStatus status = note(self->hdl, name);
            method(static_cast<Provider*>(self->hdl)->broker, context, result, path);
            return done(result, status);
        },
};

CMPIIndicationMIFT indicationFunctions{
    .cleanup = [](auto* self, auto...) { return cleanedUp(self->hdl, "end indications"); },
    .activateFilter = [](auto* self, auto...) { return note(self->hdl, "activate"); },
    .deActivateFilter = [](auto* self, auto...) { return note(self->hdl, "deactivate"); },
    .enableIndications = [](auto* self, auto...) { return note(self->hdl, "enable"); },
    .disableIndications = [](auto* self, auto...) { return note(self->hdl, "disable"); },
};

// Logs the creation before anything can block or fail, so that slow and refused creations are in
// the log too.
template <class Interface>
Interface* create(const CMPIBroker* broker, const std::string& name, const char* kind,
                  decltype(Interface::ft) functions) {
    note(name + " creates " + kind);
    if (factory) {
        factory(name);
    }
    // Each interface type has its own map, as this is a static in a template. Map entries keep
    // their address when others are added, so pointers handed out earlier stay valid. A second
    // call for the same name refills the same entry and returns the same pointer.
    static std::map<std::string, std::pair<Provider, Interface>> created;
    auto& [provider, interface] = created[name];
    provider = {name, broker};
    interface = {&provider, functions};
    // The name Refused stands for a provider whose factory gives no interface; the status is left
    // untouched.
    return name == "Refused" ? nullptr : &interface;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): object managers look for these names.
extern "C" {

CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                           CMPIStatus*) {
    return create<CMPIInstanceMI>(broker, name, "instances", &instanceFunctions);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                                 CMPIStatus*) {
    return create<CMPIAssociationMI>(broker, name, "associations", &associationFunctions);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext*, const char* name, CMPIStatus*) {
    return create<CMPIMethodMI>(broker, name, "methods", &methodFunctions);
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                               CMPIStatus*) {
    return create<CMPIIndicationMI>(broker, name, "indications", &indicationFunctions);
}
}
// NOLINTEND(bugprone-reserved-identifier)

} // namespace Probe
