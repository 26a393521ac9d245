// Values, paths and instances as the host keeps them: plain data, free of any call or thread.
#pragma once

#include "CimDateTime.h"
#include "cmpidt.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VkrHost {

struct ObjectPath;
struct Instance;

struct Value {
    using Null = std::monostate;
    using Reference = std::shared_ptr<const ObjectPath>;
    /// Only in the enumerations that up-calls return.
    using Object = std::shared_ptr<const Instance>;
    using Array = std::vector<Value>;

    CMPIType type = CMPI_null;
    /// Numbers are held at their widest; a char16 is an unsigned number.
    std::variant<Null, bool, std::uint64_t, std::int64_t, double, std::string, DateTime, Reference, Object, Array> data;

    static Value string(std::string text);
    static Value reference(ObjectPath path);

    bool isNull() const { return std::holds_alternative<Null>(data); }
};

struct NamedValue {
    std::string name;
    Value value;
};

/// Keys, properties or arguments, in the order in which they were first set.
class NamedValues {
public:
    void set(std::string_view name, Value value);
    const Value* find(std::string_view name) const;

    std::size_t size() const { return _entries.size(); }
    const NamedValue& operator[](std::size_t index) const { return _entries[index]; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<NamedValue> _entries;
};

struct ObjectPath {
    std::string nameSpace;
    std::string className;
    NamedValues keys;
    std::string host;
};

struct Instance {
    ObjectPath path;
    NamedValues properties;
};

constexpr bool isArray(CMPIType type) {
    return (type & CMPI_ARRAY) != 0;
}

constexpr CMPIType arrayOf(CMPIType type) {
    return static_cast<CMPIType>(type | CMPI_ARRAY);
}

constexpr CMPIType elementOf(CMPIType type) {
    return static_cast<CMPIType>(type & ~CMPI_ARRAY);
}

/// Whether a property can have this type.
bool isCimType(CMPIType type);
/// "uint16", "ref", "string[]"; "null" for what is no CIM type.
std::string typeName(CMPIType type);
std::optional<CMPIType> typeNamed(std::string_view name);

} // namespace VkrHost
