#include "BrokerObjects.h"

#include "CimNames.h"
#include "CmpiValues.h"
#include "PathText.h"
#include "Slot.h"

#include <algorithm>
#include <atomic>

namespace VkrHost {
namespace {

std::atomic<std::size_t> liveObjects = 0;

template <class Handle>
void release(Handle* self) {
    delete &objectOf(self);
}

template <class Handle>
Handle* clone(const Handle* self) {
    auto* copy = makeLasting<Handle>(contentsOf(self));
    objectOf(copy).state = objectOf(self).state;
    return copy;
}

void checkIndex(CMPICount index, std::size_t size) {
    if (index >= size) {
        throw CimError(CMPI_RC_ERR_NO_SUCH_PROPERTY, "index " + std::to_string(index) + " is past the end");
    }
}

// Arguments, context entries, keys and properties are all read and written in the same four ways.

NamedValues& entriesOf(const CMPIArgs* self) {
    return contentsOf(self);
}

NamedValues& entriesOf(const CMPIContext* self) {
    return contentsOf(self).entries;
}

NamedValues& entriesOf(const CMPIObjectPath* self) {
    return contentsOf(self).keys;
}

NamedValues& entriesOf(const CMPIInstance* self) {
    return contentsOf(self).properties;
}

template <class Handle>
CMPIData entryData(const Handle* self, std::string_view name, const Value& value) {
    bool isKey = std::is_same_v<Handle, CMPIObjectPath>;
    if constexpr (std::is_same_v<Handle, CMPIInstance>) {
        isKey = contentsOf(self).path.keys.find(name) != nullptr;
    }
    CMPIData data = toCmpi(value);
    if (isKey) {
        data.state |= CMPI_keyValue;
    }
    return data;
}

template <class Handle, CMPIrc WhenMissing>
CMPIData getEntry(const Handle* self, const char* name) {
    const Value* value = entriesOf(self).find(required(name));
    if (!value) {
        throw CimError(WhenMissing, std::string(name) + " is not there");
    }
    return entryData(self, name, *value);
}

template <class Handle>
CMPIData getEntryAt(const Handle* self, CMPICount index, CMPIString** name) {
    const NamedValues& entries = entriesOf(self);
    checkIndex(index, entries.size());
    if (name) {
        *name = make<CMPIString>(entries[index].name);
    }
    return entryData(self, entries[index].name, entries[index].value);
}

template <class Handle>
CMPICount getEntryCount(const Handle* self) {
    return static_cast<CMPICount>(entriesOf(self).size());
}

template <class Handle>
void setEntry(const Handle* self, const char* name, const CMPIValue* value, CMPIType type) {
    entriesOf(self).set(required(name), fromCmpi(value, type));
}

Value::Array& elementsOf(const CMPIArray* self) {
    return std::get<Value::Array>(contentsOf(self).data);
}

CMPICount getSize(const CMPIArray* self) {
    return static_cast<CMPICount>(elementsOf(self).size());
}

CMPIType getSimpleType(const CMPIArray* self) {
    return elementOf(contentsOf(self).type);
}

CMPIData getElementAt(const CMPIArray* self, CMPICount index) {
    checkIndex(index, getSize(self));
    return toCmpi(elementsOf(self)[index]);
}

void setElementAt(CMPIArray* self, CMPICount index, const CMPIValue* value, CMPIType type) {
    checkIndex(index, getSize(self));
    if (type != getSimpleType(self)) {
        const std::string given = type == CMPI_chars ? "CMPI_chars" : typeName(type);
        throw CimError(CMPI_RC_ERR_TYPE_MISMATCH, "a " + typeName(contentsOf(self).type) + " cannot hold a " + given);
    }
    elementsOf(self)[index] = fromCmpi(value, type);
}

CMPIContext* cloneContext(const CMPIContext* self) {
    return makeLasting<CMPIContext>({.entries = entriesOf(self)});
}

CMPIUint64 getBinaryFormat(const CMPIDateTime* self) {
    return contentsOf(self).microseconds();
}

CMPIString* getStringFormat(const CMPIDateTime* self) {
    return make<CMPIString>(contentsOf(self).text());
}

CMPIBoolean isInterval(const CMPIDateTime* self) {
    return contentsOf(self).isInterval() ? 1 : 0;
}

CMPIData getNext(const CMPIEnumeration* self) {
    EnumerationContents& enumeration = contentsOf(self);
    const auto& items = std::get<Value::Array>(enumeration.items.data);
    if (enumeration.position == items.size()) {
        throw CimError(CMPI_RC_ERR_NOT_FOUND, "the enumeration is at its end");
    }
    return toCmpi(items[enumeration.position++]);
}

CMPIBoolean hasNext(const CMPIEnumeration* self) {
    const EnumerationContents& enumeration = contentsOf(self);
    return enumeration.position < std::get<Value::Array>(enumeration.items.data).size() ? 1 : 0;
}

CMPIArray* toArray(const CMPIEnumeration* self) {
    return make<CMPIArray>(contentsOf(self).items);
}

bool isAccepted(const InstanceState& state, std::string_view name) {
    const auto isName = [name](const std::string& accepted) { return sameName(accepted, name); };
    return !state.accepted || std::ranges::any_of(*state.accepted, isName);
}

void setProperty(const CMPIInstance* self, const char* name, const CMPIValue* value, CMPIType type) {
    if (isAccepted(objectOf(self).state, required(name))) {
        setEntry(self, name, value, type);
    }
}

CMPIObjectPath* getObjectPath(const CMPIInstance* self) {
    if (objectOf(self).state.isArgument) {
        throw CimError(CMPI_RC_ERR_FAILED, "getObjectPath of an instance that a request hands over: the path is the "
                                           "request's, and SFCB crashes here");
    }
    return make<CMPIObjectPath>(contentsOf(self).path);
}

void setObjectPath(CMPIInstance* self, const CMPIObjectPath* path) {
    contentsOf(self).path = contentsOf(path);
}

/// As SFCB 1.3 applies it: only the properties and keys listed stay, later ones too, and the path is built again from
/// the key properties. A key that is in neither list is gone from both.
void setPropertyFilter(CMPIInstance* self, const char** properties, const char** keys) {
    BrokerObject<CMPIInstance>& object = objectOf(self);
    if (!properties) {
        return;
    }
    std::vector<std::string>& accepted = object.state.accepted.emplace();
    for (const char** names : {properties, keys}) {
        for (; names && *names; ++names) {
            accepted.emplace_back(*names);
        }
    }

    Instance& instance = object.contents;
    NamedValues kept;
    for (const auto& [name, value] : instance.properties) {
        if (isAccepted(object.state, name)) {
            kept.set(name, value);
        }
    }
    NamedValues pathKeys;
    for (const auto& [name, value] : instance.path.keys) {
        if (isAccepted(object.state, name)) {
            const Value* property = kept.find(name);
            pathKeys.set(name, property && !property->isNull() ? *property : value);
        }
    }
    instance.properties = std::move(kept);
    instance.path.keys = std::move(pathKeys);
}

/// A part that a path lacks is a string whose characters are NULL.
template <std::string ObjectPath::*Part>
CMPIString* getPart(const CMPIObjectPath* self) {
    const std::string& text = contentsOf(self).*Part;
    return make<CMPIString>(text.empty() ? std::nullopt : std::optional(text));
}

template <std::string ObjectPath::*Part>
void setPart(CMPIObjectPath* self, const char* text) {
    contentsOf(self).*Part = text ? text : "";
}

void addKey(CMPIObjectPath* self, const char* name, const CMPIValue* value, CMPIType type) {
    if (isArray(type)) {
        throw CimError(CMPI_RC_ERR_INVALID_DATA_TYPE, "a key cannot be an array");
    }
    setEntry(self, name, value, type);
}

CMPIString* pathToString(const CMPIObjectPath* self) {
    return make<CMPIString>(toText(contentsOf(self)));
}

template <class Result>
void hand(const std::function<void(const Result&)>& receiver, const Result& result) {
    if (!receiver) {
        throw CimError(CMPI_RC_ERR_NOT_SUPPORTED, "this operation has no result of that kind");
    }
    receiver(result);
}

void returnData(const CMPIResult* self, const CMPIValue* value, CMPIType type) {
    hand(contentsOf(self).onReturn, fromCmpi(value, type));
}

void returnInstance(const CMPIResult* self, const CMPIInstance* instance) {
    hand(contentsOf(self).onInstance, contentsOf(instance));
}

void returnObjectPath(const CMPIResult* self, const CMPIObjectPath* path) {
    hand(contentsOf(self).onPath, contentsOf(path));
}

void returnDone(const CMPIResult* self) {
    objectOf(self).state.done = true;
}

CMPIString* getQuery(const CMPISelectExp* self) {
    return make<CMPIString>(contentsOf(self));
}

const char* getCharPtr(const CMPIString* self) {
    const std::optional<std::string>& text = contentsOf(self);
    return text ? text->c_str() : nullptr;
}

} // namespace

CountedObject::CountedObject() noexcept {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

CountedObject::~CountedObject() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t liveBrokerObjects() noexcept {
    return liveObjects.load(std::memory_order_relaxed);
}

CMPIArgsFT* Kind<CMPIArgs>::table() {
    static CMPIArgsFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIArgs>>,
        .clone = slot<clone<CMPIArgs>>,
        .addArg = slot<setEntry<CMPIArgs>>,
        .getArg = slot<getEntry<CMPIArgs, CMPI_RC_ERR_NOT_FOUND>>,
        .getArgAt = slot<getEntryAt<CMPIArgs>>,
        .getArgCount = slot<getEntryCount<CMPIArgs>>,
    };
    return &functions;
}

CMPIArrayFT* Kind<CMPIArray>::table() {
    static CMPIArrayFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIArray>>,
        .clone = slot<clone<CMPIArray>>,
        .getSize = slot<getSize>,
        .getSimpleType = slot<getSimpleType>,
        .getElementAt = slot<getElementAt>,
        .setElementAt = slot<setElementAt>,
    };
    return &functions;
}

CMPIContextFT* Kind<CMPIContext>::table() {
    static CMPIContextFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIContext>>,
        .clone = slot<cloneContext>,
        .getEntry = slot<getEntry<CMPIContext, CMPI_RC_ERR_NO_SUCH_PROPERTY>>,
        .getEntryAt = slot<getEntryAt<CMPIContext>>,
        .getEntryCount = slot<getEntryCount<CMPIContext>>,
        .addEntry = slot<setEntry<CMPIContext>>,
    };
    return &functions;
}

CMPIDateTimeFT* Kind<CMPIDateTime>::table() {
    static CMPIDateTimeFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIDateTime>>,
        .clone = slot<clone<CMPIDateTime>>,
        .getBinaryFormat = slot<getBinaryFormat>,
        .getStringFormat = slot<getStringFormat>,
        .isInterval = slot<isInterval>,
    };
    return &functions;
}

CMPIEnumerationFT* Kind<CMPIEnumeration>::table() {
    static CMPIEnumerationFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIEnumeration>>,
        .clone = slot<clone<CMPIEnumeration>>,
        .getNext = slot<getNext>,
        .hasNext = slot<hasNext>,
        .toArray = slot<toArray>,
    };
    return &functions;
}

CMPIInstanceFT* Kind<CMPIInstance>::table() {
    static CMPIInstanceFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIInstance>>,
        .clone = slot<clone<CMPIInstance>>,
        .getProperty = slot<getEntry<CMPIInstance, CMPI_RC_ERR_NO_SUCH_PROPERTY>>,
        .getPropertyAt = slot<getEntryAt<CMPIInstance>>,
        .getPropertyCount = slot<getEntryCount<CMPIInstance>>,
        .setProperty = slot<setProperty>,
        .getObjectPath = slot<getObjectPath>,
        .setPropertyFilter = slot<setPropertyFilter>,
        .setObjectPath = slot<setObjectPath>,
        .setPropertyWithOrigin = kUnsupported,
    };
    return &functions;
}

CMPIObjectPathFT* Kind<CMPIObjectPath>::table() {
    static CMPIObjectPathFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIObjectPath>>,
        .clone = slot<clone<CMPIObjectPath>>,
        .setNameSpace = slot<setPart<&ObjectPath::nameSpace>>,
        .getNameSpace = slot<getPart<&ObjectPath::nameSpace>>,
        .setHostname = slot<setPart<&ObjectPath::host>>,
        .getHostname = slot<getPart<&ObjectPath::host>>,
        .setClassName = slot<setPart<&ObjectPath::className>>,
        .getClassName = slot<getPart<&ObjectPath::className>>,
        .addKey = slot<addKey>,
        .getKey = slot<getEntry<CMPIObjectPath, CMPI_RC_ERR_NOT_FOUND>>,
        .getKeyAt = slot<getEntryAt<CMPIObjectPath>>,
        .getKeyCount = slot<getEntryCount<CMPIObjectPath>>,
        .setNameSpaceFromObjectPath = kUnsupported,
        .setHostAndNameSpaceFromObjectPath = kUnsupported,
        .getClassQualifier = kUnsupported,
        .getPropertyQualifier = kUnsupported,
        .getMethodQualifier = kUnsupported,
        .getParameterQualifier = kUnsupported,
        .toString = slot<pathToString>,
    };
    return &functions;
}

CMPIResultFT* Kind<CMPIResult>::table() {
    static CMPIResultFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIResult>>,
        .clone = kUnsupported,
        .returnData = slot<returnData>,
        .returnInstance = slot<returnInstance>,
        .returnObjectPath = slot<returnObjectPath>,
        .returnDone = slot<returnDone>,
        .returnError = kUnsupported,
    };
    return &functions;
}

CMPISelectExpFT* Kind<CMPISelectExp>::table() {
    static CMPISelectExpFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPISelectExp>>,
        .clone = slot<clone<CMPISelectExp>>,
        .evaluate = kUnsupported,
        .getString = slot<getQuery>,
        .getDOC = kUnsupported,
        .getCOD = kUnsupported,
        .evaluateUsingAccessor = kUnsupported,
    };
    return &functions;
}

CMPIStringFT* Kind<CMPIString>::table() {
    static CMPIStringFT functions{
        .ftVersion = CMPIVersion200,
        .release = slot<release<CMPIString>>,
        .clone = slot<clone<CMPIString>>,
        .getCharPtr = slot<getCharPtr>,
    };
    return &functions;
}

} // namespace VkrHost
