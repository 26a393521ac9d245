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

CMPIArray* arrayToBroker(const CMPIBroker* broker, const CmpiArray& array);

CMPIValue valueToBroker(const CMPIBroker* broker, const CmpiData& data) {
    CMPIValue value{};
    if (data.getType() == CMPI_string) {
        value.string = toBroker(broker, data.asString());
    } else if (data.getType() == CMPI_ref) {
        value.ref = toBroker(broker, data.asPath());
    } else if (data.getType() == CMPI_dateTime) {
        value.dateTime = make("newDateTimeFromChars", broker->eft->newDateTimeFromChars, broker, data.str().c_str());
    } else if ((data.getType() & CMPI_ARRAY) != 0) {
        value.array = arrayToBroker(broker, data.asArray());
    } else {
        value = data.asScalar(data.getType());
    }
    return value;
}

CMPIArray* arrayToBroker(const CMPIBroker* broker, const CmpiArray& array) {
    const auto size = static_cast<CMPICount>(array.size());
    CMPIArray* result = make("newArray", broker->eft->newArray, broker, size, array.getElementType());
    for (CMPICount i = 0; i < size; ++i) {
        const CmpiData& element = array.getElementAt(i);
        if (!element.isNull()) {
            const CMPIValue value = valueToBroker(broker, element);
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
        const CMPIValue value = valueToBroker(broker, data);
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
    throw CmpiStatus(status.rc, message);
}

CMPIString* toBroker(const CMPIBroker* broker, const std::string& text) {
    return isWireSafe(text) ? make("newString", broker->eft->newString, broker, text.c_str())
                            : make("newString", broker->eft->newString, broker, toWireText(text).c_str());
}

CMPIObjectPath* toBroker(const CMPIBroker* broker, const CmpiObjectPath& path) {
    CMPIObjectPath* result = make("newObjectPath", broker->eft->newObjectPath, broker, path.getNameSpace().c_str(),
                                  path.getClassName().c_str());
    if (!path.getHost().empty()) {
        check(result->ft->setHostname(result, path.getHost().c_str()), "setHostname");
    }
    for (const NamedValue& key : path.getKeys()) {
        setNamed(broker, result, "addKey", result->ft->addKey, key);
    }
    return result;
}

CMPIArgs* toBroker(const CMPIBroker* broker, const CmpiArgs& args) {
    CMPIArgs* result = make("newArgs", broker->eft->newArgs, broker);
    for (const NamedValue& argument : args.getArgs()) {
        setNamed(broker, result, "addArg", result->ft->addArg, argument);
    }
    return result;
}

CMPIInstance* toBroker(const CMPIBroker* broker, const CmpiInstance& instance, const char** properties) {
    const NamedValues& keys = instance.getPath().getKeys();
    CMPIInstance* result = make("newInstance", broker->eft->newInstance, broker, toBroker(broker, instance.getPath()));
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
    return result;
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
    return fromBroker(instance, fromBroker(make("getObjectPath", instance->ft->getObjectPath, instance)));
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
