/*
 * Turns a line of the host's JSON into a Reply and answers the questions that tests put to it.
 * Reply::parse is the way in: it fills the plain fields itself and leaves both lists of instances
 * to instancesOf. The ordered JSON type keeps properties in the order in which they were printed,
 * which matters because instances compare equal only with the same order. The list functions
 * return copies, so their results outlive the reply. Paths stay text throughout, and the path
 * functions parse them anew on each call.
 */
#include "Reply.h"

#include "FlatPath.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace VkrTest {
namespace {

using Json = nlohmann::ordered_json;

// An absent member gives an empty list, just as an empty one does. Within an instance nothing is
// optional: at() throws when the path, the properties, a type or a value is missing.
Instances instancesOf(const Json& reply, const char* member) {
    Instances instances;
    if (!reply.contains(member)) {
        return instances;
    }
    for (const Json& json : reply[member]) {
        Instance& instance = instances.emplace_back(Instance{json.at("path")});
        for (const auto& [name, property] : json.at("properties").items()) {
            instance.properties.push_back({name, property.at("type"), Value::fromJson(property.at("value"))});
        }
    }
    return instances;
}

} // namespace

bool Instance::has(std::string_view name) const {
    return std::ranges::find(properties, name, &Property::name) != properties.end();
}

// The reference points into this instance. With only(list)["Name"] the instance is a temporary, so
// use the value within that expression or copy it.
const Value& Instance::operator[](std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found == properties.end()) {
        std::ostringstream message;
        message << "there is no property " << name << " in " << *this;
        throw std::out_of_range(message.str());
    }
    return found->value;
}

std::vector<std::string> Instance::names() const {
    std::vector<std::string> names(properties.size());
    std::ranges::transform(properties, names.begin(), &Property::name);
    return names;
}

Reply Reply::parse(const std::string& line) {
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception. That is no object either, so it ends in the same error as valid JSON such as [1].
    const Json json = Json::parse(line, nullptr, false);
    if (!json.is_object()) {
        throw std::runtime_error("the host printed a line that is not a JSON object: " + line);
    }
    // Just the status is required. A missing "return" is passed on as a JSON null, and missing
    // paths become an empty list.
    return {json.at("status"),
            json.value("message", ""),
            Value::fromJson(json.value("return", Json())),
            json.value("paths", Paths()),
            instancesOf(json, "instances"),
            instancesOf(json, "indications")};
}

Instance only(const Instances& instances) {
    if (instances.size() != 1) {
        std::ostringstream message;
        message << "expected one instance, but there are " << instances.size() << '\n';
        for (const Instance& instance : instances) {
            message << instance;
        }
        throw std::out_of_range(message.str());
    }
    return instances.front();
}

Instances where(const Instances& instances, std::string_view name, const Value& value) {
    Instances found;
    // has() must come first, since operator[] throws for a missing property. An instance without
    // it is thus left out.
    std::ranges::copy_if(instances, std::back_inserter(found),
                         [&](const Instance& instance) { return instance.has(name) && instance[name] == value; });
    return found;
}

Value valuesOf(const Instances& instances, std::string_view name) {
    std::vector<Value> values;
    // Unlike where(), this throws if an instance lacks the property, so the list lines up with the
    // instances.
    for (const Instance& instance : instances) {
        values.push_back(instance[name]);
    }
    return values;
}

Paths pathsOf(const Instances& instances) {
    Paths paths(instances.size());
    std::ranges::transform(instances, paths.begin(), &Instance::path);
    return paths;
}

std::string makePath(const std::string& className, std::initializer_list<Key> keys) {
    // flatPath splits off a namespace, so "lab:Box" works as well as "Box". A key that is a
    // reference is also set as a string that holds its path.
    VkrHost::ObjectPath path = flatPath(className);
    for (const auto& [name, value] : keys) {
        path.keys.set(name, VkrHost::Value::string(value));
    }
    return toText(path);
}

std::string classOf(const std::string& path) {
    return flatPath(path).className;
}

std::string keyOf(const std::string& path, std::string_view name) {
    const VkrHost::ObjectPath parsed = flatPath(path);
    const VkrHost::Value* key = parsed.keys.find(name);
    if (!key) {
        throw std::out_of_range("there is no key " + std::string(name) + " in " + path);
    }
    return toText(*key);
}

std::ostream& operator<<(std::ostream& stream, const Property& property) {
    return stream << property.type << ' ' << property.name << " = " << property.value;
}

std::ostream& operator<<(std::ostream& stream, const Instance& instance) {
    stream << instance.path << '\n';
    for (const Property& property : instance.properties) {
        stream << "    " << property << '\n';
    }
    return stream;
}

} // namespace VkrTest
