// Reads JSON values into typed members, by the member's type and by a table of fields for each record.
#pragma once

#include "Machine.h"
#include "StrictJson.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace VKR::Simulation {

/// A value and the way to it. The path is put together only for an error.
struct Node {
    const nlohmann::json& value;
    const Node* parent = nullptr;
    /// Its name in an object, or else its position in a list.
    std::string_view name;
    std::size_t position = 0;

    std::string path() const {
        if (!parent) {
            return {};
        }
        return parent->value.is_array() ? elementPath(parent->path(), position)
                                        : memberPath(parent->path(), printableName(name));
    }

    [[noreturn]] void fail(const std::string& problem) const { throw BadFile(path(), problem); }

    void expect(bool holds, const char* what) const {
        if (!holds) {
            fail(std::string("expected ") + what);
        }
    }
};

template <std::integral T>
T readInteger(const Node& node, T lowest = std::numeric_limits<T>::min(), T highest = std::numeric_limits<T>::max()) {
    const auto fits = [=](auto number) {
        return std::cmp_greater_equal(number, lowest) && std::cmp_less_equal(number, highest);
    };
    const bool valid = node.value.is_number_unsigned()
                           ? fits(node.value.get<std::uint64_t>())
                           : node.value.is_number_integer() && fits(node.value.get<std::int64_t>());
    if (!valid) {
        node.fail("expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return node.value.get<T>();
}

inline void read(const Node& node, bool& out) {
    node.expect(node.value.is_boolean(), "true or false");
    out = node.value.get<bool>();
}

inline void read(const Node& node, std::string& out) {
    node.expect(node.value.is_string(), "a text");
    out = node.value.get<std::string>();
    // The object manager takes C strings, which would end there.
    node.expect(out.find('\0') == std::string::npos, "a text without a NUL character");
}

template <std::integral T>
void read(const Node& node, T& out) {
    out = readInteger<T>(node);
}

template <class Enum>
requires std::is_enum_v<Enum>
void read(const Node& node, Enum& out) {
    out = static_cast<Enum>(readInteger<std::underlying_type_t<Enum>>(node));
}

template <class T>
void read(const Node& node, std::optional<T>& out) {
    read(node, out.emplace());
}

/// Reads each element of a list as `Readings` and makes an `Element` of that.
template <class Readings, class Element>
std::vector<Element> readList(const Node& node) {
    node.expect(node.value.is_array(), "a list");
    std::vector<Element> elements;
    elements.reserve(node.value.size());
    for (const nlohmann::json& value : node.value) {
        Readings readings{};
        read(Node{.value = value, .parent = &node, .position = elements.size()}, readings);
        elements.emplace_back(std::move(readings));
    }
    return elements;
}

template <class T>
void read(const Node& node, std::vector<T>& out) {
    out = readList<T, T>(node);
}

/// Calls `readMember(Node)` for each member of an object; it returns false for a name that it does not know.
template <class ReadMember>
void readMembers(const Node& node, ReadMember readMember) {
    node.expect(node.value.is_object(), "an object");
    for (const auto& [name, value] : node.value.get_ref<const nlohmann::json::object_t&>()) {
        const Node member{.value = value, .parent = &node, .name = name};
        if (!readMember(member)) {
            member.fail("unknown field");
        }
    }
}

template <class Record>
struct Field {
    std::string_view name;
    void (*assign)(const Node&, Record&);
};

/// A row of a field table: `field<&Record::member>("Name")`. The member may be one of the record's base.
template <auto Member>
struct field {
    constexpr explicit field(std::string_view fieldName) : name(fieldName) {}

    template <class Record>
    constexpr operator Field<Record>() const {
        return {name, [](const Node& node, Record& record) { read(node, record.*Member); }};
    }

    std::string_view name;
};

/// A field that is absent leaves its member as it is.
template <class Record, std::size_t Count>
void readFields(const Node& node, Record& record, const Field<Record> (&fields)[Count]) {
    readMembers(node, [&](const Node& member) {
        const auto* found = std::ranges::find(fields, member.name, &Field<Record>::name);
        if (found == std::end(fields)) {
            return false;
        }
        found->assign(member, record);
        return true;
    });
}

} // namespace VKR::Simulation
