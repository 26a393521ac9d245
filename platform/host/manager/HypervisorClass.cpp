#include "HypervisorClass.h"

#include "CimError.h"
#include "CimNames.h"
#include "MachineFile.h"
#include "PathText.h"

#include <algorithm>

namespace VkrHost::HypervisorClass {
namespace {

constexpr std::string_view kKey = "InstanceID";

Instance instanceOf(const VKR::HypervisorIdentity& identity, std::size_t number, const PropertyList& wanted) {
    Instance instance{{std::string(kNameSpace), std::string(kName)}};
    const auto set = [&](std::string_view name, const std::optional<std::string>& text) {
        const auto isThis = [name](const std::string& listed) { return sameName(listed, name); };
        if (text && (!wanted || std::ranges::any_of(*wanted, isThis))) {
            instance.properties.set(name, Value::string(*text));
        }
    };
    const std::string id = "Hypervisor-" + std::to_string(number);
    instance.path.keys.set(kKey, Value::string(id));
    set(kKey, id);
    set("ElementName", identity.elementName);
    set("LastStartTime", identity.lastStartTime);
    return instance;
}

bool names(const ObjectPath& path, const Instance& instance) {
    const Value* id = path.keys.find(kKey);
    return id != nullptr && path.keys.size() == 1 && toText(*id) == toText(instance.path.keys[0].value);
}

} // namespace

bool isClassOf(const ObjectPath& path) {
    return sameName(path.className, kName) && sameName(path.nameSpace, kNameSpace) && VKR::hypervisorIdentities();
}

void serve(const Request& request, const Results& results) {
    const Operation operation = request.operation;
    if (operation == Operation::ModifyInstance || operation == Operation::InvokeMethod) {
        throw CimError(CMPI_RC_ERR_NOT_SUPPORTED, std::string(kName) + " can only be read");
    }
    std::size_t number = 0;
    for (const auto& identity : VKR::hypervisorIdentities().value_or(std::vector<VKR::HypervisorIdentity>())) {
        const Instance instance = instanceOf(identity, ++number, request.properties);
        if (operation == Operation::EnumerateInstanceNames) {
            results.onPath(instance.path);
        } else if (operation == Operation::EnumerateInstances || names(request.path, instance)) {
            results.onInstance(instance);
        }
    }
}

} // namespace VkrHost::HypervisorClass
