#include "CmpiValues.h"

#include "BrokerObjects.h"

namespace VkrHost {
namespace {

Value arrayFrom(const CMPIArray* array, CMPIType type) {
    const Value& value = contentsOf(array);
    if (value.type != type) {
        throw CimError(CMPI_RC_ERR_TYPE_MISMATCH, "a " + typeName(value.type) + " was passed as " + typeName(type));
    }
    return value;
}

Value objectFrom(const CMPIValue& value, CMPIType type) {
    if (isArray(type) && value.array) {
        return arrayFrom(value.array, type);
    }
    if (type == CMPI_string && value.string && contentsOf(value.string)) {
        return Value::string(*contentsOf(value.string));
    }
    if (type == CMPI_dateTime && value.dateTime) {
        return {type, contentsOf(value.dateTime)};
    }
    if (type == CMPI_ref && value.ref) {
        return Value::reference(contentsOf(value.ref));
    }
    return {type};
}

Value valueFrom(const CMPIValue& value, CMPIType type) {
    switch (type) {
    case CMPI_boolean:
        return {type, value.boolean != 0};
    case CMPI_char16:
        return {type, std::uint64_t{value.char16}};
    case CMPI_uint8:
        return {type, std::uint64_t{value.uint8}};
    case CMPI_uint16:
        return {type, std::uint64_t{value.uint16}};
    case CMPI_uint32:
        return {type, std::uint64_t{value.uint32}};
    case CMPI_uint64:
        return {type, std::uint64_t{value.uint64}};
    case CMPI_sint8:
        return {type, std::int64_t{value.sint8}};
    case CMPI_sint16:
        return {type, std::int64_t{value.sint16}};
    case CMPI_sint32:
        return {type, std::int64_t{value.sint32}};
    case CMPI_sint64:
        return {type, std::int64_t{value.sint64}};
    case CMPI_real32:
        return {type, double{value.real32}};
    case CMPI_real64:
        return {type, value.real64};
    default:
        return objectFrom(value, type);
    }
}

/// Sets the member of the union that the type names.
struct Store {
    const Value& source;
    CMPIData& data;

    void operator()(Value::Null) const { data.state = CMPI_nullValue; }
    void operator()(bool value) const { data.value.boolean = value ? 1 : 0; }
    void operator()(const std::string& value) const { data.value.string = make<CMPIString>(value); }
    void operator()(const DateTime& value) const { data.value.dateTime = make<CMPIDateTime>(value); }
    void operator()(const Value::Reference& value) const { data.value.ref = make<CMPIObjectPath>(*value); }
    void operator()(const Value::Object& value) const { data.value.inst = make<CMPIInstance>(*value); }
    void operator()(const Value::Array&) const { data.value.array = make<CMPIArray>(source); }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void operator()(Number number) const {
        const auto store = [number]<class Member>(Member& member) { member = static_cast<Member>(number); };
        switch (source.type) {
        case CMPI_char16:
            return store(data.value.char16);
        case CMPI_uint8:
            return store(data.value.uint8);
        case CMPI_uint16:
            return store(data.value.uint16);
        case CMPI_uint32:
            return store(data.value.uint32);
        case CMPI_uint64:
            return store(data.value.uint64);
        case CMPI_sint8:
            return store(data.value.sint8);
        case CMPI_sint16:
            return store(data.value.sint16);
        case CMPI_sint32:
            return store(data.value.sint32);
        case CMPI_sint64:
            return store(data.value.sint64);
        case CMPI_real32:
            return store(data.value.real32);
        default:
            return store(data.value.real64);
        }
    }
};

} // namespace

Value fromCmpi(const CMPIValue* value, CMPIType type) {
    if (type == CMPI_chars) {
        return value ? Value::string(reinterpret_cast<const char*>(value)) : Value{CMPI_string};
    }
    if (type == CMPI_null) {
        return {};
    }
    if (!isCimType(type)) {
        throw CimError(CMPI_RC_ERR_INVALID_DATA_TYPE, "no value has the type code " + std::to_string(type));
    }
    return value ? valueFrom(*value, type) : Value{type};
}

CMPIData toCmpi(const Value& value) {
    CMPIData data{value.type, CMPI_goodValue, {}};
    std::visit(Store{value, data}, value.data);
    return data;
}

} // namespace VkrHost
