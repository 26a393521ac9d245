/*
 * Writes the property groups common to firmware identities into the caller's instance. The
 * functions hold no state and can be combined freely; the model group ends by calling the identity
 * information one.
 */
#include "FirmwareIdentity.h"

#include "Properties.h"

namespace VKR {

void addIdentityText(CmpiInstance& instance, std::string_view text) {
    instance.addProperty("Caption", text);
    instance.addProperty("Name", text);
    instance.addProperty("Description", text);
}

void addFirmwareClassification(CmpiInstance& instance, std::string_view description) {
    // Classifications and its descriptions are parallel arrays with one entry each.
    instance.addProperty("Classifications", makeCmpiArray({Classification::Firmware}));
    instance.addProperty("ClassificationDescriptions", makeStringArray({description}));
}

void addFirmwareStatus(CmpiInstance& instance, std::string_view description) {
    instance.addProperty("OperationalStatus", makeCmpiArray({operationalStatus::OK}));
    instance.addProperty("StatusDescriptions", makeStringArray({description}));
    instance.addProperty("HealthState", HealthState::OK);
}

void addIdentityInfo(CmpiInstance& instance, const std::string& model, const char* category) {
    // Types and values pair up by position: the software family goes with "QNV:" plus the model,
    // and the software category with the category text. Reordering one array means reordering the
    // other.
    instance.addProperty("IdentityInfoType", makeStringArray({"CIM:SoftwareFamily", "QNV:SoftwareCategory"}));
    instance.addProperty("IdentityInfoValue", makeStringArray({"QNV:" + model, category}));
}

void addModelProperties(CmpiInstance& instance, const std::string& model, const char* category) {
    instance.addProperty("ElementName", model);
    instance.addProperty("TargetTypes", makeStringArray({model}));
    addIdentityInfo(instance, model, category);
}

} // namespace VKR
