#include "CimTypes.h"

#include "CimNames.h"

#include <algorithm>

namespace VkrHost {
namespace {

struct TypeName {
    CMPIType type;
    std::string_view name;
};

constexpr TypeName kTypeNames[] = {
    {CMPI_string, "string"}, {CMPI_uint8, "uint8"},       {CMPI_uint16, "uint16"}, {CMPI_uint32, "uint32"},
    {CMPI_uint64, "uint64"}, {CMPI_sint8, "sint8"},       {CMPI_sint16, "sint16"}, {CMPI_sint32, "sint32"},
    {CMPI_sint64, "sint64"}, {CMPI_real32, "real32"},     {CMPI_real64, "real64"}, {CMPI_boolean, "boolean"},
    {CMPI_char16, "char16"}, {CMPI_dateTime, "datetime"}, {CMPI_ref, "ref"},
};

constexpr std::string_view kArraySuffix = "[]";

const TypeName* findType(CMPIType type) {
    const auto* found = std::ranges::find(kTypeNames, elementOf(type), &TypeName::type);
    return found == std::end(kTypeNames) ? nullptr : found;
}

template <class Entries>
auto findEntry(Entries& entries, std::string_view name) {
    return std::ranges::find_if(entries, [name](const NamedValue& entry) { return sameName(entry.name, name); });
}

} // namespace

Value Value::string(std::string text) {
    return {CMPI_string, std::move(text)};
}

Value Value::reference(ObjectPath path) {
    return {CMPI_ref, std::make_shared<const ObjectPath>(std::move(path))};
}

void NamedValues::set(std::string_view name, Value value) {
    if (const auto found = findEntry(_entries, name); found != _entries.end()) {
        found->value = std::move(value);
    } else {
        _entries.push_back({std::string(name), std::move(value)});
    }
}

const Value* NamedValues::find(std::string_view name) const {
    const auto found = findEntry(_entries, name);
    return found == _entries.end() ? nullptr : &found->value;
}

bool isCimType(CMPIType type) {
    return findType(type) != nullptr;
}

std::string typeName(CMPIType type) {
    const TypeName* found = findType(type);
    return found ? std::string(found->name).append(isArray(type) ? kArraySuffix : "") : "null";
}

std::optional<CMPIType> typeNamed(std::string_view name) {
    const bool array = name.ends_with(kArraySuffix);
    name.remove_suffix(array ? kArraySuffix.size() : 0);
    for (const TypeName& known : kTypeNames) {
        if (sameName(known.name, name)) {
            return array ? arrayOf(known.type) : known.type;
        }
    }
    return std::nullopt;
}

} // namespace VkrHost
