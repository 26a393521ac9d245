#include "Probe.h"

#include <map>

namespace Probe {

std::vector<std::string> calls;
decltype(method) method;

namespace {

struct Provider {
    std::string name;
    const CMPIBroker* broker = nullptr;
};

CMPIStatus note(void* provider, const std::string& call) {
    calls.push_back(static_cast<Provider*>(provider)->name + ' ' + call);
    return {CMPI_RC_OK, nullptr};
}

CMPIInstanceMIFT instanceFunctions{
    .cleanup =
        [](auto* self, const CMPIContext* context, CMPIBoolean terminating) {
            const bool bare = context->ft->getEntryCount(context, nullptr) == 0;
            return note(self->hdl, std::string(terminating != 0 ? "end" : "idle") + (bare ? "" : " with entries"));
        },
    .getInstance = [](auto* self, auto...) { return note(self->hdl, "get"); },
};

CMPIAssociationMIFT associationFunctions{
    .cleanup = [](auto* self, auto...) { return note(self->hdl, "end associations"); },
    .referenceNames = [](auto* self, auto...) { return note(self->hdl, "references"); },
};

CMPIMethodMIFT methodFunctions{
    .cleanup = [](auto* self, auto...) { return note(self->hdl, "end methods"); },
    .invokeMethod =
        [](auto* self, auto* context, auto* result, auto* path, const char* name, auto...) {
            const CMPIStatus status = note(self->hdl, name);
            method(static_cast<Provider*>(self->hdl)->broker, context, result, path);
            return status;
        },
};

CMPIIndicationMIFT indicationFunctions{
    .cleanup = [](auto* self, auto...) { return note(self->hdl, "end indications"); },
    .activateFilter = [](auto* self, auto...) { return note(self->hdl, "activate"); },
    .deActivateFilter = [](auto* self, auto...) { return note(self->hdl, "deactivate"); },
    .enableIndications = [](auto* self, auto...) { return note(self->hdl, "enable"); },
    .disableIndications = [](auto* self, auto...) { return note(self->hdl, "disable"); },
};

template <class Interface>
Interface* create(const CMPIBroker* broker, const std::string& name, decltype(Interface::ft) functions) {
    static std::map<std::string, std::pair<Provider, Interface>> created;
    auto& [provider, interface] = created[name];
    provider = {name, broker};
    interface = {&provider, functions};
    return name == "Refused" ? nullptr : &interface;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): object managers look for these names.
extern "C" {

CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                           CMPIStatus*) {
    return create<CMPIInstanceMI>(broker, name, &instanceFunctions);
}

CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                                 CMPIStatus*) {
    return create<CMPIAssociationMI>(broker, name, &associationFunctions);
}

CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker, const CMPIContext*, const char* name, CMPIStatus*) {
    return create<CMPIMethodMI>(broker, name, &methodFunctions);
}

CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker, const CMPIContext*, const char* name,
                                               CMPIStatus*) {
    return create<CMPIIndicationMI>(broker, name, &indicationFunctions);
}
}
// NOLINTEND(bugprone-reserved-identifier)

} // namespace Probe
