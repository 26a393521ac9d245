// What the host answers, parsed. An accessor that is asked for something missing throws, which fails the test with a
// message that shows what there is.
#pragma once

#include "TestValue.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VkrTest {

struct Property {
    std::string name;
    /// As the host prints it: "uint16", "string[]", "ref", "datetime".
    std::string type;
    Value value;

    friend bool operator==(const Property&, const Property&) = default;
};

/// An instance or an indication.
struct Instance {
    std::string path;
    /// In the provider's order.
    std::vector<Property> properties;

    bool has(std::string_view name) const;
    /// EXPECT_EQ(drive["HealthState"], 5); EXPECT_EQ(drive["OperationalStatus"], Value{2});
    const Value& operator[](std::string_view name) const;
    /// The names of the properties, in order.
    std::vector<std::string> names() const;

    friend bool operator==(const Instance&, const Instance&) = default;
};

using Instances = std::vector<Instance>;
using Paths = std::vector<std::string>;

struct Reply {
    int status = 0;
    std::string message;
    /// A method's result; null for any other reply.
    Value returned = nullptr;
    Paths paths;
    Instances instances;
    Instances indications;

    /// One line of the host's JSON output.
    static Reply parse(const std::string& line);
};

/// The one instance that there must be.
Instance only(const Instances& instances);
/// Those whose property has that value: only(where(host.ei("VKR_VXDiskDrive"), "Name", "D1-0")).
Instances where(const Instances& instances, std::string_view name, const Value& value);
/// The list of one property of each: EXPECT_EQ(valuesOf(host.work(), "EventID"), Value({"1", "100"})).
Value valuesOf(const Instances& instances, std::string_view name);
Paths pathsOf(const Instances& instances);

struct Key {
    std::string name;
    /// For a reference, its path.
    std::string value;
};

/// A path as the host prints it, quoted as need be. The class may have "NAMESPACE:" before it.
std::string makePath(const std::string& className, std::initializer_list<Key> keys);
std::string classOf(const std::string& path);
/// A key's value without its quotes; for a reference, its path.
std::string keyOf(const std::string& path, std::string_view name);

std::ostream& operator<<(std::ostream& stream, const Property& property);
std::ostream& operator<<(std::ostream& stream, const Instance& instance);

} // namespace VkrTest
