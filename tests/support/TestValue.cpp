#include "TestValue.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>

namespace VkrTest {
namespace {

using Json = nlohmann::ordered_json;

void require(bool holds, const std::string& json, const char* kind) {
    if (!holds) {
        throw std::runtime_error(json + " is not " + kind);
    }
}

} // namespace

Value::Value(std::nullptr_t) : _json("null") {}

Value::Value(const char* text) : _json(Json(text).dump()) {}

Value::Value(const std::string& text) : _json(Json(text).dump()) {}

Value::Value(double number) : _json(Json(number).dump()) {
    if (_json.ends_with(".0")) {
        _json.resize(_json.size() - 2);
    }
}

Value::Value(std::initializer_list<Value> elements) : _json(listOf(elements)) {}

Value Value::fromJson(const Json& json) {
    Value value;
    value._json = json.dump();
    return value;
}

Json Value::toJson() const {
    return Json::parse(_json);
}

std::string Value::text() const {
    require(_json.starts_with('"'), _json, "a text");
    return toJson().get<std::string>();
}

std::uint64_t Value::number() const {
    const Json json = toJson();
    require(json.is_number_unsigned(), _json, "an unsigned number");
    return json.get<std::uint64_t>();
}

std::vector<Value> Value::elements() const {
    require(_json.starts_with('['), _json, "a list");
    std::vector<Value> elements;
    for (const Json& element : toJson()) {
        elements.push_back(fromJson(element));
    }
    return elements;
}

std::string Value::listOf(const std::vector<Value>& elements) {
    std::string json;
    for (const Value& element : elements) {
        json.append(json.empty() ? "" : ",").append(element._json);
    }
    return '[' + json + ']';
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << value._json;
}

} // namespace VkrTest
