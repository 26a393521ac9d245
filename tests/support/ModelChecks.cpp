/*
 * Checks that the instances a host serves agree with their own paths, with the host's other
 * answers and with each other. The entry point enumerates the registered instance classes
 * namespace by namespace, collects what they return and finally follows the references among them.
 * Problems are recorded as non-fatal test failures, so one bad instance does not hide the next and
 * the caller still receives the instances.
 */
#include "FlatPath.h"
#include "HostDriver.h"
#include "Registry.h"

#include <set>

namespace VkrTest {
namespace {

/// Some object managers make an instance's path from its key properties.
void expectKeyProperties(const Instance& instance) {
    const VkrHost::ObjectPath path = flatPath(instance.path);
    for (const auto& [name, key] : path.keys) {
        const std::string text = toText(key);
        // A string property equals the key's text directly. For other types, such as a number, the
        // printed form is compared with that text.
        const bool agrees =
            instance.has(name) && (instance[name] == text || testing::PrintToString(instance[name]) == text);
        EXPECT_TRUE(agrees) << "the property " << name << " is not the key of that name in " << instance;
    }
}

// Sends one gi request per instance, which is why only the full check does this.
void expectRequestsAgree(Host& host, const std::string& className, const Instances& instances) {
    EXPECT_EQ(host.ein(className), pathsOf(instances)) << "ein and ei disagree on " << className;
    for (const Instance& instance : instances) {
        EXPECT_EQ(host.gi(instance.path).path, instance.path);
    }
}

Instances expectConsistentClass(Host& host, const std::string& className, ModelCheck check) {
    Instances instances = host.ei(className);
    std::set<std::string> seen;
    for (const Instance& instance : instances) {
        // className carries its namespace here. The dot keeps out a class whose longer name merely
        // begins with this one.
        EXPECT_TRUE(instance.path.starts_with(className + '.')) << instance.path << " is no instance of " << className;
        EXPECT_TRUE(seen.insert(instance.path).second) << "two instances share the path " << instance.path;
    }
    if (check == ModelCheck::Full) {
        std::ranges::for_each(instances, expectKeyProperties);
        expectRequestsAgree(host, className, instances);
    }
    return instances;
}

void expectReferencesResolve(Host& host, const Instances& instances, const std::set<std::string>& servedClasses) {
    const Paths paths = pathsOf(instances);
    // Enumerated paths count as resolved from the start, so only targets outside them cost a
    // request.
    std::set<std::string> tried(paths.begin(), paths.end());
    for (const Instance& instance : instances) {
        for (const Property& property : instance.properties) {
            if (property.type != "ref") {
                continue;
            }
            // That a reference's class is served at all is for the test of the schema to say, once.
            const std::string target = property.value.text();
            // The insertion succeeds only for a new target, so many references to one missing
            // instance give a single request and a single failure.
            if (tried.insert(target).second && servedClasses.contains(classOf(target))) {
                const Reply reply = host.send({"gi", target});
                EXPECT_EQ(reply.status, 0) << property.name << " does not resolve in " << instance << reply.message;
            }
        }
    }
}

} // namespace

Instances expectConsistentModel(Host& host, ModelCheck check) {
    const VkrHost::Registry registry(host.shareDirectory());
    Instances all;
    std::set<std::string> servedClasses;
    for (const VkrHost::Registration& registration : registry.all()) {
        if (!registration.instance) {
            continue;
        }
        servedClasses.insert(registration.className);
        for (const std::string& nameSpace : registration.nameSpaces) {
            std::ranges::move(expectConsistentClass(host, nameSpace + ':' + registration.className, check),
                              std::back_inserter(all));
        }
    }
    // Waits until the classes are collected, because a reference may point to a class that is
    // enumerated later.
    expectReferencesResolve(host, all, servedClasses);
    return all;
}

} // namespace VkrTest
