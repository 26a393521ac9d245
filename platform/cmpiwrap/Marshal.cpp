#include "Marshal.h"

#include "CmpiStatus.h"
#include "WireText.h"

#include <utility>
#include <vector>

namespace CmpiWrap::Marshal {
namespace {

/// A string that is not there, or has no characters, reads as empty.
std::string textOf(const CMPIString* string) {
    const char* characters = string ? string->ft->getCharPtr(string, nullptr) : nullptr;
    return characters ? characters : "";
}

/// The objects made to pass one value, released once the value has been copied. An array's elements go with the
/// array, because SFCB's arrays hold them without a copy.
class Made {
public:
    template <class Handle>
    Handle* keep(Handle* object) {
        _objects.push_back(AnyOwned(object, [](void* kept) { Release()(static_cast<Handle*>(kept)); }));
        return object;
    }

private:
    using AnyOwned = std::unique_ptr<void, void (*)(void*)>;

    std::vector<AnyOwned> _objects;
};

CMPIArray* arrayToBroker(const CMPIBroker* broker, const CmpiArray& array, Made& made);

CMPIValue valueToBroker(const CMPIBroker* broker, const CmpiData& data, Made& made) {
    CMPIValue value{};
    if (data.getType() == CMPI_string) {
        value.string = made.keep(toBroker(broker, data.asString()));
    } else if (data.getType() == CMPI_ref) {
        value.ref = made.keep(toBroker(broker, data.asPath()));
    } else if (data.getType() == CMPI_dateTime) {
        value.dateTime =
            made.keep(make("newDateTimeFromChars", broker->eft->newDateTimeFromChars, broker, data.str().c_str()));
    } else if ((data.getType() & CMPI_ARRAY) != 0) {
        value.array = arrayToBroker(broker, data.asArray(), made);
    } else {
        value = data.asScalar(data.getType());
    }
    return value;
}

CMPIArray* arrayToBroker(const CMPIBroker* broker, const CmpiArray& array, Made& made) {
    const auto size = static_cast<CMPICount>(array.size());
    CMPIArray* result = made.keep(make("newArray", broker->eft->newArray, broker, size, array.getElementType()));
    for (CMPICount i = 0; i < size; ++i) {
        const CmpiData& element = array.getElementAt(i);
        if (!element.isNull()) {
            const CMPIValue value = valueToBroker(broker, element, made);
            check(result->ft->setElementAt(result, i, &value, element.getType()), "setElementAt");
        }
    }
    return result;
}

/// Hands a key, property or argument to its setter. A null one is left unset.
template <class Object, class Setter>
void setNamed(const CMPIBroker* broker, Object* object, const char* call, Setter setter, const NamedValue& named) {
    const auto& [name, data] = named;
    if (data.isNull()) {
        return;
    }
    if (data.getType() == CMPI_string && isWireSafe(data.asString())) {
        // Saves a string object. CMPI_chars passes the characters themselves in the value's place.
        const auto* characters = reinterpret_cast<const CMPIValue*>(data.asString().c_str());
        check(setter(object, name.c_str(), characters, CMPI_chars), call, name.c_str());
    } else {
        // What was made for the value goes once the setter has copied it.
        Made made;
        const CMPIValue value = valueToBroker(broker, data, made);
        check(setter(object, name.c_str(), &value, data.getType()), call, name.c_str());
    }
}

bool isListed(const char** properties, const CmpiName& name) {
    for (; *properties; ++properties) {
        if (name == *properties) {
            return true;
        }
    }
    return false;
}

/// Calls visit(name, data) for each key, property or argument of a broker object.
template <class Object, class Count, class At, class Visit>
void forEachNamed(const Object* object, const char* what, Count count, At at, const Visit& visit) {
    const CMPICount size = call(what, count, object);
    for (CMPICount i = 0; i < size; ++i) {
        CMPIString* name = nullptr;
        CMPIStatus status{CMPI_RC_OK, nullptr};
        const CMPIData data = at(object, i, &name, &status);
        // A declared key that the client left out is listed all the same.
        if ((data.state & CMPI_notFound) == 0) {
            check(status, what);
            visit(textOf(name), data);
        }
    }
}

CmpiData arrayFromBroker(const CMPIArray* array, CMPIType elementType) {
    const CMPICount size = call("getSize", array->ft->getSize, array);
    CmpiArray result(size, elementType == CMPI_chars ? CMPI_string : elementType);
    for (CMPICount i = 0; i < size; ++i) {
        CmpiData element = fromBroker(call("getElementAt", array->ft->getElementAt, array, i));
        if (!element.isNull()) {
            result.setElementAt(i, std::move(element));
        }
    }
    return result;
}

CmpiData dateTimeFromBroker(const CMPIDateTime* time) {
    const CMPIUint64 microseconds = call("getBinaryFormat", time->ft->getBinaryFormat, time);
    const bool interval = call("isInterval", time->ft->isInterval, time) != 0;
    return CmpiDateTime(std::chrono::microseconds(microseconds), interval);
}

void forget(const CMPIData& data) noexcept {
    if ((data.state & (CMPI_nullValue | CMPI_notFound | CMPI_badValue)) != 0) {
        return;
    }
    const auto release = [](auto* object) {
        if (object) {
            Release()(object);
        }
    };
    const CMPIValue& value = data.value;
    if ((data.type & CMPI_ARRAY) != 0) {
        release(value.array);
    }
    // SFCB gives a string as CMPI_chars, which is no object.
    switch (data.type) {
    case CMPI_string:
        return release(value.string);
    case CMPI_ref:
        return release(value.ref);
    case CMPI_dateTime:
        return release(value.dateTime);
    case CMPI_instance:
        return release(value.inst);
    case CMPI_args:
        return release(value.args);
    default:
        return;
    }
}

} // namespace

void check(const CMPIStatus& status, const char* call, const char* subject) {
    if (status.rc == CMPI_RC_OK) {
        return;
    }
    std::string message = subject ? std::string(call) + " of " + subject : call;
    message += " failed";
    if (const std::string reason = textOf(status.msg); !reason.empty()) {
        message += ": " + reason;
    }
    forget(status);
    throw CmpiStatus(status.rc, message);
}

void forget(const CMPIStatus& status) noexcept {
    if (status.msg) {
        Release()(status.msg);
    }
}

CMPIString* toBroker(const CMPIBroker* broker, const std::string& text) {
    return isWireSafe(text) ? make("newString", broker->eft->newString, broker, text.c_str())
                            : make("newString", broker->eft->newString, broker, toWireText(text).c_str());
}

CMPIObjectPath* toBroker(const CMPIBroker* broker, const CmpiObjectPath& path) {
    Owned<CMPIObjectPath> result(make("newObjectPath", broker->eft->newObjectPath, broker, path.getNameSpace().c_str(),
                                      path.getClassName().c_str()));
    if (!path.getHost().empty()) {
        check(result->ft->setHostname(result.get(), path.getHost().c_str()), "setHostname");
    }
    for (const NamedValue& key : path.getKeys()) {
        setNamed(broker, result.get(), "addKey", result->ft->addKey, key);
    }
    return result.release();
}

CMPIArgs* toBroker(const CMPIBroker* broker, const CmpiArgs& args) {
    Owned<CMPIArgs> result(make("newArgs", broker->eft->newArgs, broker));
    for (const NamedValue& argument : args.getArgs()) {
        setNamed(broker, result.get(), "addArg", result->ft->addArg, argument);
    }
    return result.release();
}

CMPIInstance* toBroker(const CMPIBroker* broker, const CmpiInstance& instance, const char** properties) {
    const NamedValues& keys = instance.getPath().getKeys();
    const Owned<CMPIObjectPath> path(toBroker(broker, instance.getPath()));
    Owned<CMPIInstance> owned(make("newInstance", broker->eft->newInstance, broker, path.get()));
    CMPIInstance* result = owned.get();
    for (const NamedValue& property : instance.getProperties()) {
        if (!properties || isListed(properties, property.name) || keys.find(property.name)) {
            setNamed(broker, result, "setProperty", result->ft->setProperty, property);
        }
    }
    if (properties) {
        // Some brokers start an instance with every declared property, as null; this drops those. SFCB 1.3 keeps only
        // the keys named here, and then builds the path from the key properties that are left.
        std::vector<const char*> keyNames;
        for (const NamedValue& key : keys) {
            keyNames.push_back(key.name.c_str());
        }
        keyNames.push_back(nullptr);
        result->ft->setPropertyFilter(result, properties, keyNames.data());
    }
    return owned.release();
}

CmpiData fromBroker(const CMPIData& data) {
    // A good key may have CMPI_keyValue set, so the state is never compared with 0.
    if ((data.state & (CMPI_nullValue | CMPI_notFound | CMPI_badValue)) != 0) {
        return CmpiData::null(data.type);
    }
    const CMPIValue& value = data.value;
    if ((data.type & CMPI_ARRAY) != 0) {
        const auto elementType = static_cast<CMPIType>(data.type & ~CMPI_ARRAY);
        return value.array ? arrayFromBroker(value.array, elementType) : CmpiData::null(data.type);
    }
    switch (data.type) {
    case CMPI_string:
        return textOf(value.string);
    case CMPI_chars:
        return value.chars ? value.chars : "";
    case CMPI_ref:
        return value.ref ? fromBroker(value.ref) : CmpiData::null(data.type);
    case CMPI_dateTime:
        return value.dateTime ? dateTimeFromBroker(value.dateTime) : CmpiData::null(data.type);
    default:
        // From CMPI_instance up the types are broker objects, of which no provider here has any use.
        return data.type != CMPI_null && data.type < CMPI_instance ? CmpiData::scalar(data.type, value)
                                                                   : CmpiData::null(data.type);
    }
}

CmpiData takeFromBroker(const CMPIData& data) {
    try {
        CmpiData result = fromBroker(data);
        forget(data);
        return result;
    } catch (...) {
        forget(data);
        throw;
    }
}

CmpiObjectPath fromBroker(const CMPIObjectPath* path) {
    if (!path) {
        return {};
    }
    CmpiObjectPath result(textOf(path->ft->getNameSpace(path, nullptr)),
                          textOf(call("getClassName", path->ft->getClassName, path)));
    result.setHost(textOf(path->ft->getHostname(path, nullptr)));
    forEachNamed(path, "getKeyAt", path->ft->getKeyCount, path->ft->getKeyAt, [&](CmpiName name, const CMPIData& data) {
        CmpiData key = fromBroker(data);
        // An empty key can arrive marked as null.
        result.addKey(std::move(name), key.isNull() ? CmpiData("") : std::move(key));
    });
    return result;
}

CmpiInstance fromBroker(const CMPIInstance* instance) {
    if (!instance) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "no instance given");
    }
    const Owned<CMPIObjectPath> path(make("getObjectPath", instance->ft->getObjectPath, instance));
    return fromBroker(instance, fromBroker(path.get()));
}

CmpiInstance fromBroker(const CMPIInstance* instance, CmpiObjectPath path) {
    if (!instance) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "no instance given");
    }
    CmpiInstance result(std::move(path));
    forEachNamed(instance, "getPropertyAt", instance->ft->getPropertyCount, instance->ft->getPropertyAt,
                 [&](CmpiName name, const CMPIData& data) { result.addProperty(std::move(name), fromBroker(data)); });
    return result;
}

CmpiArgs fromBroker(const CMPIArgs* args) {
    CmpiArgs result;
    if (args) {
        forEachNamed(args, "getArgAt", args->ft->getArgCount, args->ft->getArgAt,
                     [&](CmpiName name, const CMPIData& data) { result.addArg(std::move(name), fromBroker(data)); });
    }
    return result;
}

CmpiPropertyList fromBroker(const char** properties) {
    if (!properties) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; *properties; ++properties) {
        names.emplace_back(*properties);
    }
    return names;
}

} // namespace CmpiWrap::Marshal
