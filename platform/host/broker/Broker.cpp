#include "Broker.h"

#include "CmpiValues.h"
#include "PathText.h"
#include "Slot.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace VkrHost {

enum class Phase { Serving, Stopped, TornDown };

struct LastingBroker {
    CMPIBroker handle;
    UpCalls* upCalls;
    std::string providerName;
    std::atomic<Phase> phase = Phase::Serving;
    /// Those that reach upCalls.
    std::atomic<int> callsUnderWay = 0;
};

namespace {

CMPIInstance* newInstance(const CMPIBroker*, const CMPIObjectPath* path) {
    return make<CMPIInstance>({.path = contentsOf(path)});
}

CMPIObjectPath* newObjectPath(const CMPIBroker*, const char* nameSpace, const char* className) {
    return make<CMPIObjectPath>({nameSpace ? nameSpace : "", std::string(required(className))});
}

CMPIArgs* newArgs(const CMPIBroker*) {
    return make<CMPIArgs>({});
}

CMPIString* newString(const CMPIBroker*, const char* text) {
    return make<CMPIString>(std::string(required(text)));
}

CMPIArray* newArray(const CMPIBroker*, CMPICount size, CMPIType type) {
    if (isArray(type) || !isCimType(type)) {
        throw CimError(CMPI_RC_ERR_INVALID_DATA_TYPE, "no array has elements of the type code " + std::to_string(type));
    }
    return make<CMPIArray>({arrayOf(type), Value::Array(size, Value{type})});
}

CMPIDateTime* newDateTimeFromBinary(const CMPIBroker*, CMPIUint64 microseconds, CMPIBoolean isInterval) {
    return make<CMPIDateTime>(DateTime(microseconds, isInterval != 0));
}

CMPIDateTime* newDateTime(const CMPIBroker* self) {
    const auto now = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    return newDateTimeFromBinary(self, static_cast<CMPIUint64>(now.time_since_epoch().count()), 0);
}

CMPIDateTime* newDateTimeFromChars(const CMPIBroker*, const char* text) {
    return make<CMPIDateTime>(DateTime(required(text)));
}

CMPIContext* prepareAttachThread(const CMPIBroker*, const CMPIContext* context) noexcept {
    CMPIContext* prepared = nullptr;
    guarded([&] { prepared = makeLasting<CMPIContext>({.entries = contentsOf(context).entries, .attachable = true}); });
    return prepared;
}

// Attaching and detaching are not guarded: the one comes before the thread has an arena, the other ends it. What the
// thread made stays until it ends, as in SFCB 1.3, so a provider has to release it.

CMPIStatus attachThread(const CMPIBroker*, const CMPIContext* context) noexcept {
    BrokerObject<CMPIContext>* object = findObject(context);
    if (!object || !object->contents.attachable) {
        return {CMPI_RC_ERR_INVALID_HANDLE, nullptr};
    }
    object->contents.attachable = false;
    object->contents.attachment = std::make_unique<Arena>();
    return {CMPI_RC_OK, nullptr};
}

CMPIStatus detachThread(const CMPIBroker*, const CMPIContext* context) noexcept {
    BrokerObject<CMPIContext>* object = findObject(context);
    if (!object || !Arena::current() || object->contents.attachment.get() != Arena::current()) {
        return {CMPI_RC_ERR_INVALID_HANDLE, nullptr};
    }
    object->contents.attachment->keepUntilThreadEnds();
    delete object;
    return {CMPI_RC_OK, nullptr};
}

/// What tears a real manager down: OpenPegasus frees the broker and unloads the library after the cleanup.
[[noreturn]] void lateUpCall(const LastingBroker& lasting, const char* when) {
    std::fprintf(stderr, "vkr-host: an up-call of %s %s\n", lasting.providerName.c_str(), when);
    std::abort();
}

/// Runs the call on what answers the broker, while it serves. A stopping manager answers no up-call, so they fail at
/// once, where OpenPegasus keeps them waiting until its broker is torn down; one after that ends the host.
template <class Call>
auto answer(const CMPIBroker* self, const Call& call) {
    LastingBroker& lasting = *static_cast<LastingBroker*>(self->hdl);
    // Counted before the test, so that Broker::tearDown either sees it or it sees the phase.
    ++lasting.callsUnderWay;
    struct Counted {
        std::atomic<int>& calls;
        ~Counted() { --calls; }
    } const counted{lasting.callsUnderWay};
    switch (lasting.phase.load()) {
    case Phase::Serving:
        break;
    case Phase::Stopped:
        throw CimError(CMPI_RC_ERR_FAILED, "the object manager is stopping");
    case Phase::TornDown:
        lateUpCall(lasting, "began after its terminating cleanup had returned");
    }
    return call(*lasting.upCalls);
}

CMPIBoolean classPathIsA(const CMPIBroker* self, const CMPIObjectPath* path, const char* className) {
    return answer(self, [&](UpCalls& upCalls) { return upCalls.classPathIsA(contentsOf(path), required(className)); })
               ? 1
               : 0;
}

void deliverIndication(const CMPIBroker* self, const CMPIContext* context, const char* nameSpace,
                       const CMPIInstance* indication) {
    if (contentsOf(context).entries.size() == 0) {
        // SFCB's broker reads the entries without asking whether they are there, and crashes.
        std::fputs("vkr-host: deliverIndication with a context without entries\n", stderr);
        std::abort();
    }
    answer(self, [&](UpCalls& upCalls) { upCalls.deliverIndication(required(nameSpace), contentsOf(indication)); });
}

std::optional<std::string> optionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

PropertyList propertyList(const char** names) {
    if (!names) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (; *names; ++names) {
        list.emplace_back(*names);
    }
    return list;
}

void upCall(const CMPIBroker* self, const CMPIContext* context, const Request& request, const Results& results) {
    objectOf(context);
    answer(self, [&](UpCalls& upCalls) { upCalls.request(request, results); });
}

CMPIEnumeration* instances(const CMPIBroker* self, const CMPIContext* context, const Request& request) {
    Value::Array items;
    const auto add = [&items](const Instance& instance) {
        items.push_back({CMPI_instance, std::make_shared<const Instance>(instance)});
    };
    upCall(self, context, request, {.onInstance = add});
    return make<CMPIEnumeration>({{CMPI_instanceA, std::move(items)}});
}

CMPIEnumeration* paths(const CMPIBroker* self, const CMPIContext* context, const Request& request) {
    Value::Array items;
    const auto add = [&items](const ObjectPath& path) { items.push_back(Value::reference(path)); };
    upCall(self, context, request, {.onPath = add});
    return make<CMPIEnumeration>({{CMPI_refA, std::move(items)}});
}

CMPIEnumeration* enumerateInstanceNames(const CMPIBroker* self, const CMPIContext* context,
                                        const CMPIObjectPath* path) {
    return paths(self, context, {Operation::EnumerateInstanceNames, contentsOf(path)});
}

CMPIEnumeration* enumerateInstances(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                                    const char** properties) {
    return instances(self, context, {Operation::EnumerateInstances, contentsOf(path), propertyList(properties)});
}

CMPIInstance* getInstance(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                          const char** properties) {
    std::optional<Instance> found;
    upCall(self, context, {Operation::GetInstance, contentsOf(path), propertyList(properties)},
           {.onInstance = [&found](const Instance& instance) { found = instance; }});
    if (!found) {
        throw CimError(CMPI_RC_ERR_NOT_FOUND, "there is no " + toText(contentsOf(path)));
    }
    return make<CMPIInstance>(std::move(*found));
}

void modifyInstance(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                    const CMPIInstance* instance, const char** properties) {
    upCall(self, context,
           {.operation = Operation::ModifyInstance,
            .path = contentsOf(path),
            .properties = propertyList(properties),
            .values = contentsOf(instance).properties},
           {});
}

AssociationFilter filterOf(const char* assocClass, const char* resultClass, const char* role, const char* resultRole) {
    return {optionalText(assocClass), optionalText(resultClass), optionalText(role), optionalText(resultRole)};
}

CMPIEnumeration* associators(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                             const char* assocClass, const char* resultClass, const char* role, const char* resultRole,
                             const char** properties) {
    const AssociationFilter filter = filterOf(assocClass, resultClass, role, resultRole);
    return instances(self, context, {Operation::Associators, contentsOf(path), propertyList(properties), filter});
}

CMPIEnumeration* associatorNames(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                                 const char* assocClass, const char* resultClass, const char* role,
                                 const char* resultRole) {
    const AssociationFilter filter = filterOf(assocClass, resultClass, role, resultRole);
    return paths(self, context, {Operation::AssociatorNames, contentsOf(path), std::nullopt, filter});
}

CMPIEnumeration* references(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                            const char* resultClass, const char* role, const char** properties) {
    const AssociationFilter filter = filterOf(nullptr, resultClass, role, nullptr);
    return instances(self, context, {Operation::References, contentsOf(path), propertyList(properties), filter});
}

CMPIEnumeration* referenceNames(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                                const char* resultClass, const char* role) {
    const AssociationFilter filter = filterOf(nullptr, resultClass, role, nullptr);
    return paths(self, context, {Operation::ReferenceNames, contentsOf(path), std::nullopt, filter});
}

CMPIData invokeMethod(const CMPIBroker* self, const CMPIContext* context, const CMPIObjectPath* path,
                      const char* method, const CMPIArgs* in, CMPIArgs* out) {
    NamedValues& output = contentsOf(out);
    Value returned;
    upCall(self, context,
           {.operation = Operation::InvokeMethod,
            .path = contentsOf(path),
            .method = std::string(required(method)),
            .values = contentsOf(in)},
           {.onReturn = [&returned](const Value& value) { returned = value; },
            .onOutputArguments = [&output](const NamedValues& arguments) { output = arguments; }});
    return toCmpi(returned);
}

CMPIBrokerFT brokerFunctions{
    .brokerCapabilities = 0,
    .brokerVersion = CMPIVersion200,
    .brokerName = "vkr-host",
    .prepareAttachThread = prepareAttachThread,
    .attachThread = attachThread,
    .detachThread = detachThread,
    .deliverIndication = slot<deliverIndication>,
    .enumerateInstanceNames = slot<enumerateInstanceNames>,
    .getInstance = slot<getInstance>,
    .createInstance = kUnsupported,
    .modifyInstance = slot<modifyInstance>,
    .deleteInstance = kUnsupported,
    .execQuery = kUnsupported,
    .enumerateInstances = slot<enumerateInstances>,
    .associators = slot<associators>,
    .associatorNames = slot<associatorNames>,
    .references = slot<references>,
    .referenceNames = slot<referenceNames>,
    .invokeMethod = slot<invokeMethod>,
    .setProperty = kUnsupported,
    .getProperty = kUnsupported,
};

CMPIBrokerEncFT factoryFunctions{
    .ftVersion = CMPIVersion200,
    .newInstance = slot<newInstance>,
    .newObjectPath = slot<newObjectPath>,
    .newArgs = slot<newArgs>,
    .newString = slot<newString>,
    .newArray = slot<newArray>,
    .newDateTime = slot<newDateTime>,
    .newDateTimeFromBinary = slot<newDateTimeFromBinary>,
    .newDateTimeFromChars = slot<newDateTimeFromChars>,
    .newSelectExp = kUnsupported,
    .classPathIsA = slot<classPathIsA>,
    .toString = kUnsupported,
    .isOfType = kUnsupported,
    .getType = kUnsupported,
    .getMessage = kUnsupported,
    .logMessage = kUnsupported,
    .trace = kUnsupported,
    .newCMPIError = kUnsupported,
    .openMessageFile = kUnsupported,
    .closeMessageFile = kUnsupported,
    .getMessage2 = kUnsupported,
};

/// Only what every object manager provides.
ContextContents requestContext() {
    ContextContents context;
    context.entries.set(CMPIInvocationFlags, {CMPI_uint32, std::uint64_t{0}});
    return context;
}

/// Never freed, and reachable, so that the leak checker does not count them.
LastingBroker& keep(std::unique_ptr<LastingBroker> broker) {
    static auto& mutex = *new std::mutex;
    static auto& kept = *new std::vector<std::unique_ptr<LastingBroker>>;
    const std::scoped_lock lock(mutex);
    return *kept.emplace_back(std::move(broker));
}

} // namespace

Broker::Broker(UpCalls& upCalls, std::string providerName) : _lasting(keep(std::make_unique<LastingBroker>())) {
    _lasting.handle = {&_lasting, &brokerFunctions, &factoryFunctions, nullptr, nullptr};
    _lasting.upCalls = &upCalls;
    _lasting.providerName = std::move(providerName);
}

Broker::~Broker() {
    if (_lasting.phase == Phase::Serving) {
        stop();
    }
}

const CMPIBroker* Broker::handle() const {
    return &_lasting.handle;
}

void Broker::stop() noexcept {
    _lasting.phase = Phase::Stopped;
}

void Broker::tearDown(std::chrono::steady_clock::time_point deadline) noexcept {
    _lasting.phase = Phase::TornDown;
    while (_lasting.callsUnderWay != 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            lateUpCall(_lasting, "was still under way after its terminating cleanup had returned");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Call::Call(Entries entries)
    : _context(make<CMPIContext>(entries == Entries::OfARequest ? requestContext() : ContextContents{})) {}

std::string Call::messageOf(const CMPIStatus& status) {
    return status.msg ? contentsOf(status.msg).value_or("") : "";
}

void Call::check(const CMPIStatus& status) {
    if (status.rc != CMPI_RC_OK) {
        throw CimError(status.rc, messageOf(status));
    }
}

} // namespace VkrHost
