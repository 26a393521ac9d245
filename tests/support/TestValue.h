// The value of a property or of a machine's field, written in a test as the plain literal.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

namespace VkrTest {

/// 5, true, "text", nullptr, or a list in braces: {2}, {"a", "b"}, {}. Within a macro, write a list as Value({2, 3}),
/// but one of a single element as Value{2}: in parentheses, clang reads that as the element itself.
/// Numbers are equal whatever their C++ types.
class Value {
public:
    /// The empty list.
    Value() = default;
    Value(std::nullptr_t);
    Value(const char* text);
    Value(const std::string& text);
    Value(double number);
    Value(std::initializer_list<Value> elements);

    template <std::integral Number>
    Value(Number number) : _json(std::to_string(number)) {
        if constexpr (std::is_same_v<Number, bool>) {
            _json = number ? "true" : "false";
        }
    }

    template <class Element>
    Value(const std::vector<Element>& elements) : _json(listOf(std::vector<Value>(elements.begin(), elements.end()))) {}

    static Value fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    // Each throws for a value of another kind.
    std::string text() const;
    std::uint64_t number() const;
    std::vector<Value> elements() const;

    friend bool operator==(const Value&, const Value&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Value& value);

private:
    static std::string listOf(const std::vector<Value>& elements);

    std::string _json = "[]";
};

struct Field {
    std::string name;
    Value value;
};

/// {{"Status", 2}, {"Model", "X"}}. Mind the double braces around a single one: {{"Status", 2}}.
using Fields = std::initializer_list<Field>;

} // namespace VkrTest
