// The C adapter: the function tables that the object manager calls, and the one barrier that stops every exception.
#include "CmpiProvider.h"

#include "CmpiStatus.h"
#include "Marshal.h"

namespace CmpiWrap {
namespace {

using Marshal::check;
using Marshal::fromBroker;
using Marshal::toBroker;

/// Hands a provider's answers to the object manager.
class BrokerResult final : public CmpiInstanceResult, public CmpiObjectPathResult, public CmpiMethodResult {
public:
    // Made on the stack of answered for a single call, so it just borrows the object manager's
    // pointers. The property list is null for operations that have none.
    BrokerResult(const CmpiBroker& broker, const CMPIResult* result, const char** properties)
        : _broker(broker.toCMPI()), _result(result), _properties(properties) {}

    // Returns nothing, so a refusal by the object manager can reach the provider only as an
    // exception from check. The provider may let it pass through to guarded.
    void addInstance(CmpiInstance instance) override {
        check(_result->ft->returnInstance(_result, toBroker(_broker, instance, _properties)), "returnInstance");
    }

    void addObjectPath(const CmpiObjectPath& path) override {
        check(_result->ft->returnObjectPath(_result, toBroker(_broker, path)), "returnObjectPath");
    }

    void returnData(std::uint32_t value) override {
        // CMPIValue is a union, so the type given to returnData must name the member that was set.
        CMPIValue data{};
        data.uint32 = value;
        check(_result->ft->returnData(_result, &data, CMPI_uint32), "returnData");
    }

    // Not part of the result interfaces, so a provider does not see it; answered calls it once the
    // operation has returned.
    void done() { check(_result->ft->returnDone(_result), "returnDone"); }

private:
    const CMPIBroker* _broker;
    const CMPIResult* _result;
    const char** _properties;
};

/// The status of the exception being handled.
CMPIStatus failure(const CmpiProvider& provider) noexcept {
    // Starts as a failure, so that an exception while the cause is being read cannot leave a
    // status that says OK.
    CMPIStatus status{CMPI_RC_ERR_FAILED, nullptr};
    try {
        // This rethrows the exception being handled, so failure may be called only from inside a
        // catch block.
        const CmpiStatus cause = currentExceptionStatus();
        // Set before the message is converted, because toBroker may throw and the code must
        // already be in place by then.
        status.rc = cause.getRC();
        if (const std::string message = cause.getMsg(); !message.empty()) {
            status.msg = toBroker(provider.getBroker().toCMPI(), message);
        }
    } catch (...) {
        // Out of memory, or the broker refuses this thread: the code goes out without its message.
    }
    return status;
}

// Every entry of the four tables ends up here, as C callers cannot take a C++ exception. Provider
// must be the very class whose constructor stored its this pointer in the handle. A void pointer
// carries no type, and the interface parts of a provider that implements several lie at different
// addresses, so a cast to another of its classes, even to CmpiProvider, would give a wrong
// pointer.
template <class Provider, class MI, class Operation>
CMPIStatus guarded(MI* mi, const Operation& operation) noexcept {
    // Some editions of the standard's headers declare an instance MI's handle const.
    auto& provider = *static_cast<Provider*>(const_cast<void*>(mi->hdl));
    try {
        operation(provider);
        return {CMPI_RC_OK, nullptr};
    } catch (...) {
        return failure(provider);
    }
}

/// The same for an operation with answers.
template <class Provider, class MI, class Operation>
CMPIStatus answered(MI* mi, const CMPIResult* result, const char** properties, const Operation& operation) noexcept {
    // The end of the answers is sent only if the operation returns. After a throw it is skipped
    // and the status alone tells the object manager, though answers added before the throw have
    // already been handed over. Since done runs inside guarded, its own failure becomes the status
    // too.
    return guarded<Provider>(mi, [&](Provider& provider) {
        BrokerResult answers(provider.getBroker(), result, properties);
        operation(provider, answers);
        answers.done();
    });
}

template <class Provider, class MI>
CMPIStatus cleanup(MI* mi, const CMPIContext* context, CMPIBoolean terminating) {
    // Written by the lambda, because guarded itself can report only OK or an exception.
    CMPIrc answer = CMPI_RC_OK;
    const CMPIStatus status = guarded<Provider>(
        mi, [&](Provider& provider) { answer = provider.cleanup(CmpiContext(context), terminating != 0); });
    // An exception takes precedence. Otherwise the provider's own code goes out, which is how
    // CMPI_RC_DO_NOT_UNLOAD reaches the object manager without a throw.
    return status.rc != CMPI_RC_OK ? status : CMPIStatus{answer, nullptr};
}

/// enumInstances and getInstance.
template <auto Operation>
CMPIStatus readInstances(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                         const CMPIObjectPath* path, const char** properties) {
    // The call through the member pointer is still virtual, so the provider's override runs.
    // BrokerResult is all the result interfaces at once, and converts to the one that Operation
    // takes.
    return answered<CmpiInstanceProvider>(mi, result, properties, [&](auto& provider, auto& answers) {
        (provider.*Operation)(CmpiContext(context), fromBroker(path), answers);
    });
}

// This slot of the table has no property list, so readInstances cannot stand in it directly as it
// does for enumInstances and getInstance.
CMPIStatus enumInstanceNames(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                             const CMPIObjectPath* path) {
    return readInstances<&CmpiInstanceProvider::enumInstanceNames>(mi, context, result, path, nullptr);
}

// The client's instance goes under the request's path: see Marshal::fromBroker.

CMPIStatus createInstance(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                          const CMPIObjectPath* path, const CMPIInstance* instance) {
    return answered<CmpiInstanceProvider>(mi, result, nullptr, [&](auto& provider, auto& answers) {
        const CmpiObjectPath target = fromBroker(path);
        provider.createInstance(CmpiContext(context), target, fromBroker(instance, target), answers);
    });
}

CMPIStatus modifyInstance(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                          const CMPIObjectPath* path, const CMPIInstance* instance, const char** properties) {
    // The property list goes to the provider, as the properties to modify, and not to answered,
    // where it would select what is returned. Nothing is added to the result, but its end is still
    // sent.
    return answered<CmpiInstanceProvider>(mi, result, nullptr, [&](auto& provider, auto&) {
        const CmpiObjectPath target = fromBroker(path);
        provider.modifyInstance(CmpiContext(context), target, fromBroker(instance, target), fromBroker(properties));
    });
}

CMPIStatus deleteInstance(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                          const CMPIObjectPath* path) {
    // There are no answers here either; going through answered rather than guarded is what sends
    // returnDone after a successful delete.
    return answered<CmpiInstanceProvider>(mi, result, nullptr, [&](auto& provider, auto&) {
        provider.deleteInstance(CmpiContext(context), fromBroker(path));
    });
}

CMPIStatus execQuery(CMPIInstanceMI* mi, const CMPIContext* context, const CMPIResult* result,
                     const CMPIObjectPath* path, const char* query, const char* language) {
    return answered<CmpiInstanceProvider>(mi, result, nullptr, [&](auto& provider, auto& answers) {
        // A std::string must not be built from a null pointer, so a missing query or language
        // becomes empty. Class and role names need no such test, as CmpiName makes it itself.
        provider.execQuery(CmpiContext(context), fromBroker(path), query ? query : "", language ? language : "",
                           answers);
    });
}

/// All four association operations, with the parameters of the fullest.
template <auto Operation>
CMPIStatus follow(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                  const CMPIObjectPath* path, const char* assocClass, const char* resultClass, const char* role,
                  const char* resultRole, const char** properties) {
    return answered<CmpiAssociationProvider>(mi, result, properties, [&](auto& provider, auto& answers) {
        // A null argument becomes an empty name, which lets everything pass. All four arguments
        // have the same type, so the compiler would not notice two of them changing places; their
        // order must stay that of the struct's fields.
        const CmpiAssociationFilter filter{assocClass, resultClass, role, resultRole};
        (provider.*Operation)(CmpiContext(context), fromBroker(path), filter, answers);
    });
}

CMPIStatus associatorNames(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                           const CMPIObjectPath* path, const char* assocClass, const char* resultClass,
                           const char* role, const char* resultRole) {
    // Paths carry no properties outside their keys, so there is no list to pass on.
    return follow<&CmpiAssociationProvider::associatorNames>(mi, context, result, path, assocClass, resultClass, role,
                                                             resultRole, nullptr);
}

CMPIStatus references(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                      const CMPIObjectPath* path, const char* assocClass, const char* role, const char** properties) {
    // A request for references has no far end to narrow, so its class and role go in as null and
    // arrive as empty names.
    return follow<&CmpiAssociationProvider::references>(mi, context, result, path, assocClass, nullptr, role, nullptr,
                                                        properties);
}

CMPIStatus referenceNames(CMPIAssociationMI* mi, const CMPIContext* context, const CMPIResult* result,
                          const CMPIObjectPath* path, const char* assocClass, const char* role) {
    return follow<&CmpiAssociationProvider::referenceNames>(mi, context, result, path, assocClass, nullptr, role,
                                                            nullptr, nullptr);
}

CMPIStatus invokeMethod(CMPIMethodMI* mi, const CMPIContext* context, const CMPIResult* result,
                        const CMPIObjectPath* path, const char* method, const CMPIArgs* in, CMPIArgs* /*out*/) {
    return answered<CmpiMethodProvider>(mi, result, nullptr, [&](auto& provider, auto& answers) {
        // The output arguments are not passed on: a provider answers with the return value alone,
        // through CmpiMethodResult. The method's name becomes a CmpiName, and so compares without
        // case.
        provider.invokeMethod(CmpiContext(context), fromBroker(path), method, fromBroker(in), answers);
    });
}

/// The four filter operations; Unused is what each has after the path.
template <auto Operation, class... Unused>
CMPIStatus onFilter(CMPIIndicationMI* mi, const CMPIContext* context, const CMPISelectExp*, const char* className,
                    const CMPIObjectPath* path, Unused...) {
    // These calls have no result to fill, so they use guarded directly. The select expression is
    // not passed on; the provider gets the class name and path alone. Unused fits the one template
    // to the differing slots: a string for authorizeFilter, a flag for activation and
    // deactivation, nothing for mustPoll.
    return guarded<CmpiIndicationProvider>(mi, [&](auto& provider) {
        (provider.*Operation)(CmpiContext(context), CmpiIndicationFilter{className, fromBroker(path)});
    });
}

template <auto Operation>
CMPIStatus switchIndications(CMPIIndicationMI* mi, const CMPIContext* context) {
    // Both switches have the same signature and concern the provider as a whole, so only the
    // context is passed.
    return guarded<CmpiIndicationProvider>(mi, [&](auto& provider) { (provider.*Operation)(CmpiContext(context)); });
}

constexpr int kMIVersion = 1;

// The tables are not const, because some editions of the standard's headers point to them without it.
CMPIInstanceMIFT instanceTable{CMPIVersion200,
                               kMIVersion,
                               "instance",
                               cleanup<CmpiInstanceProvider>,
                               enumInstanceNames,
                               readInstances<&CmpiInstanceProvider::enumInstances>,
                               readInstances<&CmpiInstanceProvider::getInstance>,
                               createInstance,
                               modifyInstance,
                               deleteInstance,
                               execQuery};

// Only associators takes all of follow's parameters and can use it directly. The other three slots
// have shorter signatures and need functions of their own.
CMPIAssociationMIFT associationTable{CMPIVersion200,
                                     kMIVersion,
                                     "association",
                                     cleanup<CmpiAssociationProvider>,
                                     follow<&CmpiAssociationProvider::associators>,
                                     associatorNames,
                                     references,
                                     referenceNames};

CMPIMethodMIFT methodTable{CMPIVersion200, kMIVersion, "method", cleanup<CmpiMethodProvider>, invokeMethod};

// Entries are matched to slots by position. Activation and deactivation share a signature, as do
// enabling and disabling, so a swap within either pair would still compile.
CMPIIndicationMIFT indicationTable{CMPIVersion200,
                                   kMIVersion,
                                   "indication",
                                   cleanup<CmpiIndicationProvider>,
                                   onFilter<&CmpiIndicationProvider::authorizeFilter, const char*>,
                                   onFilter<&CmpiIndicationProvider::mustPoll>,
                                   onFilter<&CmpiIndicationProvider::activateFilter, CMPIBoolean>,
                                   onFilter<&CmpiIndicationProvider::deActivateFilter, CMPIBoolean>,
                                   switchIndications<&CmpiIndicationProvider::enableIndications>,
                                   switchIndications<&CmpiIndicationProvider::disableIndications>};

// Thrown rather than returned, so it takes the same way as other failures: guarded catches it, and
// the client gets the code with a text such as "getInstance is not supported".
[[noreturn]] void notSupported(const char* operation) {
    throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, std::string(operation) + " is not supported");
}

} // namespace

// Here this is a pointer to the interface class, not to the class derived from it, which is
// exactly what guarded casts the handle back to. The handle points into the provider itself, so
// the provider must stay at its address and outlive the object manager's use of the MI. Each
// interface has its own MI, while the table behind it is shared by all providers of that kind.
CmpiInstanceProvider::CmpiInstanceProvider() : _mi{this, &instanceTable} {}
CmpiAssociationProvider::CmpiAssociationProvider() : _mi{this, &associationTable} {}
CmpiMethodProvider::CmpiMethodProvider() : _mi{this, &methodTable} {}
CmpiIndicationProvider::CmpiIndicationProvider() : _mi{this, &indicationTable} {}

// Not derived from enumInstances: a provider that overrides only that one still refuses requests
// for names.
void CmpiInstanceProvider::enumInstanceNames(const CmpiContext&, const CmpiObjectPath&, CmpiObjectPathResult&) {
    notSupported("enumInstanceNames");
}

void CmpiInstanceProvider::enumInstances(const CmpiContext&, const CmpiObjectPath&, CmpiInstanceResult&) {
    notSupported("enumInstances");
}

void CmpiInstanceProvider::getInstance(const CmpiContext&, const CmpiObjectPath&, CmpiInstanceResult&) {
    notSupported("getInstance");
}

void CmpiInstanceProvider::createInstance(const CmpiContext&, const CmpiObjectPath&, const CmpiInstance&,
                                          CmpiObjectPathResult&) {
    notSupported("createInstance");
}

// An override has no result to write to; returning normally reports success.
void CmpiInstanceProvider::modifyInstance(const CmpiContext&, const CmpiObjectPath&, const CmpiInstance&,
                                          const CmpiPropertyList&) {
    notSupported("modifyInstance");
}

void CmpiInstanceProvider::deleteInstance(const CmpiContext&, const CmpiObjectPath&) {
    notSupported("deleteInstance");
}

void CmpiInstanceProvider::execQuery(const CmpiContext&, const CmpiObjectPath&, const std::string&, const std::string&,
                                     CmpiInstanceResult&) {
    notSupported("execQuery");
}

void CmpiAssociationProvider::associators(const CmpiContext&, const CmpiObjectPath&, const CmpiAssociationFilter&,
                                          CmpiInstanceResult&) {
    notSupported("associators");
}

void CmpiAssociationProvider::associatorNames(const CmpiContext&, const CmpiObjectPath&, const CmpiAssociationFilter&,
                                              CmpiObjectPathResult&) {
    notSupported("associatorNames");
}

// When called through the table, the filter's resultClass and resultRole are always empty; only
// assocClass and role can narrow the answer.
void CmpiAssociationProvider::references(const CmpiContext&, const CmpiObjectPath&, const CmpiAssociationFilter&,
                                         CmpiInstanceResult&) {
    notSupported("references");
}

void CmpiAssociationProvider::referenceNames(const CmpiContext&, const CmpiObjectPath&, const CmpiAssociationFilter&,
                                             CmpiObjectPathResult&) {
    notSupported("referenceNames");
}

void CmpiMethodProvider::invokeMethod(const CmpiContext&, const CmpiObjectPath&, const CmpiName&, const CmpiArgs&,
                                      CmpiMethodResult&) {
    notSupported("invokeMethod");
}

// An override accepts the filter by returning and refuses it by throwing a CmpiStatus, whose code
// and message go back to the object manager.
void CmpiIndicationProvider::authorizeFilter(const CmpiContext&, const CmpiIndicationFilter&) {
    notSupported("authorizeFilter");
}

void CmpiIndicationProvider::mustPoll(const CmpiContext&, const CmpiIndicationFilter&) {
    notSupported("mustPoll");
}

void CmpiIndicationProvider::activateFilter(const CmpiContext&, const CmpiIndicationFilter&) {
    notSupported("activateFilter");
}

void CmpiIndicationProvider::deActivateFilter(const CmpiContext&, const CmpiIndicationFilter&) {
    notSupported("deActivateFilter");
}

// A provider with nothing to switch on still has to override this with an empty body, or the
// object manager is told that the call failed. The same goes for disableIndications.
void CmpiIndicationProvider::enableIndications(const CmpiContext&) {
    notSupported("enableIndications");
}

void CmpiIndicationProvider::disableIndications(const CmpiContext&) {
    notSupported("disableIndications");
}

} // namespace CmpiWrap
