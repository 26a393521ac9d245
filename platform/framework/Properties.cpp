#include "Properties.h"

#include "VKRUtil.h"

namespace VKR {

void addIfNotEmpty(CmpiInstance& instance, const char* name, std::string_view text) {
    if (!text.empty()) {
        instance.addProperty(name, text);
    }
}

void addKeyProperty(CmpiInstance& instance, const char* name) {
    const CmpiData* key = instance.getPath().getKeys().find(name);
    if (!key) {
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, instance.getClassName().str() + " has no key " + name);
    }
    instance.addProperty(name, *key);
}

void addKeyProperties(CmpiInstance& instance) {
    for (const auto& [name, value] : instance.getPath().getKeys()) {
        instance.addProperty(name, value);
    }
}

void addFixedStateProperties(CmpiInstance& instance) {
    instance.addProperty("EnabledDefault", EnabledState::Enabled);
    instance.addProperty("EnabledState", EnabledState::NotApplicable);
    instance.addProperty("RequestedState", RequestedState::NotApplicable);
}

void addStatusProperties(CmpiInstance& instance, operationalStatus status, std::string_view description) {
    instance.addProperty("HealthState", VKRUtil::opstatusToHealthState(status));
    instance.addProperty("OperationalStatus", makeCmpiArray({status}));
    instance.addProperty("StatusDescriptions", makeStringArray({description}));
}

void addVersionProperties(CmpiInstance& instance, std::string_view version) {
    instance.addProperty("VersionString", version);
    if (!VKRUtil::validateVersion(version)) {
        return;
    }
    std::uint16_t number = 0;
    if (VKRUtil::stringVersionToMajor(version, number)) {
        instance.addProperty("MajorVersion", number);
    }
    if (VKRUtil::stringVersionToMinor(version, number)) {
        instance.addProperty("MinorVersion", number);
    }
}

} // namespace VKR
