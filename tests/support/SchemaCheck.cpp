/*
 * Compares a reply with the MOF and the registrations read from one folder, and collects the
 * differences as sentences. Paths are checked for their namespace, registration, class and keys,
 * and instances also for the names and types of their properties. References from either lead to
 * checkReference. Problems go through report(), which remembers them for the life of the object,
 * so one checker can follow a whole series of replies.
 */
#include "SchemaCheck.h"

#include "FlatPath.h"
#include "HypervisorClass.h"

#include <utility>

namespace VkrTest {
namespace {

std::string listOf(const std::set<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list.append(list.empty() ? "" : ", ").append(name);
    }
    return '[' + list + ']';
}

std::string memberName(const std::string& className, const std::string& name) {
    return className + '.' + name;
}

// Looks at the text as written, so Box.Tag="1" fails whatever namespace the parsed path carries.
bool hasNameSpace(const std::string& text, const VkrHost::ObjectPath& path) {
    return text.starts_with(path.nameSpace + ':');
}

} // namespace

SchemaCheck::SchemaCheck(const std::filesystem::path& shareDirectory)
    : _mof(shareDirectory), _registry(shareDirectory) {}

std::vector<std::string> SchemaCheck::newProblemsIn(const Reply& reply) {
    for (const std::string& path : reply.paths) {
        checkPath(path, false);
    }
    for (const Instance& instance : reply.instances) {
        checkInstance(instance, false);
    }
    for (const Instance& indication : reply.indications) {
        checkInstance(indication, true);
    }
    // Empties _untold but not _told: the same reply checked again yields nothing.
    return std::exchange(_untold, {});
}

void SchemaCheck::checkPath(const std::string& text, bool isIndication) {
    const VkrHost::ObjectPath path = flatPath(text);
    const std::string& className = path.className;
    // Paths of this class are exempt from the checks of registration, declaration and keys below.
    if (className == VkrHost::HypervisorClass::kName) {
        return;
    }
    const VkrHost::Registration* registration = _registry.find(path.nameSpace, className);
    // A path without a namespace is not also reported as unregistered, since the lookup would say
    // nothing about the provider.
    if (!hasNameSpace(text, path)) {
        report("a path of " + className + " has no namespace");
    } else if (!registration || !(isIndication ? registration->indication : registration->instance)) {
        report(className + " is not registered in " + path.nameSpace + (isIndication ? " as an indication" : ""));
    }
    if (!_mof.classes().contains(className)) {
        // Stops here, as an undeclared class has no declared keys, and comparing them would add a
        // misleading second problem.
        return report(className + " is not declared");
    }

    std::set<std::string> keys;
    for (const auto& [name, value] : path.keys) {
        keys.insert(name);
        if (const MofProperty* declared = _mof.findProperty(className, name); declared && declared->type == "ref") {
            checkReference(memberName(className, name), *declared, toText(value));
        }
    }
    // The sets must be equal, so both a missing and a surplus key are told. "lab:Box" gives []
    // against [Tag]. A key that the MOF lacks is passed over in the loop and shows up here.
    if (const std::set<std::string> declared = _mof.keysOf(className); keys != declared) {
        report(className + " has the keys " + listOf(keys) + " but is declared with " + listOf(declared));
    }
}

void SchemaCheck::checkInstance(const Instance& instance, bool isIndication) {
    checkPath(instance.path, isIndication);
    const std::string className = classOf(instance.path);
    // checkPath has already reported this, and a line for each property would only repeat it.
    if (!_mof.classes().contains(className)) {
        return;
    }
    for (const Property& property : instance.properties) {
        const std::string member = memberName(className, property.name);
        const MofProperty* declared = _mof.findProperty(className, property.name);
        if (!declared) {
            // The type "null" fits any declaration.
            report(member + " (" + property.type + ") is not declared");
        } else if (property.type != declared->type && property.type != "null") {
            // Key references are left out because checkPath follows those in the path. A null
            // reference has no target to check.
            report(member + " is a " + property.type + " but is declared as " + declared->type);
        } else if (property.type == "ref" && !declared->isKey && property.value != nullptr) {
            checkReference(member, *declared, property.value.text());
        }
    }
}

void SchemaCheck::checkReference(const std::string& member, const MofProperty& declared, const std::string& target) {
    const VkrHost::ObjectPath path = flatPath(target);
    if (!hasNameSpace(target, path)) {
        report(member + " refers to a path without a namespace");
    }
    // A derived class is accepted too. The target's own registration and keys are not looked at.
    if (!_mof.isA(path.className, declared.target)) {
        report(member + " refers to a " + path.className + " but is declared as " + declared.target + " REF");
    }
}

void SchemaCheck::report(const std::string& problem) {
    // The wording decides what counts as the same problem. Messages name classes and members but
    // no key values, so a hundred drives with one wrong type give one line.
    if (_told.insert(problem).second) {
        _untold.push_back(problem);
    }
}

} // namespace VkrTest
