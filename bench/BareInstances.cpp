#include "BareInstances.h"

#include "Broker.h"

namespace VkrBench {
namespace {

using VkrHost::Call;
using VkrHost::Value;

CMPIValue toValue(const CMPIBroker* broker, const Value& value) {
    CMPIValue result{};
    if (const auto* text = std::get_if<std::string>(&value.data)) {
        result.string = broker->eft->newString(broker, text->c_str(), nullptr);
    } else if (const auto* elements = std::get_if<Value::Array>(&value.data)) {
        const CMPIType type = VkrHost::elementOf(value.type);
        result.array = broker->eft->newArray(broker, static_cast<CMPICount>(elements->size()), type, nullptr);
        for (CMPICount i = 0; i < elements->size(); ++i) {
            const CMPIValue element = toValue(broker, (*elements)[i]);
            Call::check(result.array->ft->setElementAt(result.array, i, &element, type));
        }
    } else if (const auto* flag = std::get_if<bool>(&value.data)) {
        result.boolean = *flag ? 1 : 0;
    } else {
        // Little-endian, so this sets the narrower members too.
        result.uint64 = std::get<std::uint64_t>(value.data);
    }
    return result;
}

template <class Object, class Setter>
void setAll(const CMPIBroker* broker, Object* object, Setter setter, const VkrHost::NamedValues& values) {
    for (const auto& [name, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value.data)) {
            Call::check(setter(object, name.c_str(), reinterpret_cast<const CMPIValue*>(text->c_str()), CMPI_chars));
        } else {
            const CMPIValue converted = toValue(broker, value);
            Call::check(setter(object, name.c_str(), &converted, value.type));
        }
    }
}

} // namespace

void returnBare(const CMPIBroker* broker, const std::vector<VkrHost::Instance>& instances) {
    const Call call;
    const CMPIResult* result = VkrHost::make<CMPIResult>({.onInstance = [](const VkrHost::Instance&) {}});
    for (const auto& [source, properties] : instances) {
        CMPIObjectPath* path =
            broker->eft->newObjectPath(broker, source.nameSpace.c_str(), source.className.c_str(), nullptr);
        Call::check(path->ft->setHostname(path, source.host.c_str()));
        setAll(broker, path, path->ft->addKey, source.keys);
        CMPIInstance* instance = broker->eft->newInstance(broker, path, nullptr);
        setAll(broker, instance, instance->ft->setProperty, properties);
        Call::check(result->ft->returnInstance(result, instance));
    }
    Call::check(result->ft->returnDone(result));
}

} // namespace VkrBench
