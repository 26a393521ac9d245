/*
 * Publishes groups of properties that several storage classes have in common, writing them into a
 * CmpiInstance that the caller supplies. The add functions keep no state, and the larger ones are
 * built from the smaller: the SAS endpoint one writes its captions, then the protocol, then the
 * role, which in turn adds status and state. One switch brings a controller's status to the CIM
 * scale, and a second turns that scale into words for the status description.
 */
#include "ComponentProperties.h"

#include "Properties.h"

namespace VKR {
namespace {

// Gives the words that follow the subject. Values without a case, PredictiveFailure among them,
// read "Unknown".
const char* condition(operationalStatus status) {
    switch (status) {
    case operationalStatus::OK:
        return "is operating properly";
    case operationalStatus::Degraded:
        return "Degraded";
    case operationalStatus::Error:
        return "Failed";
    default:
        return "Unknown";
    }
}

} // namespace

operationalStatus toOperationalStatus(ControllerOperationalStatus status) {
    switch (status) {
    case ControllerOperationalStatus::OK:
        return operationalStatus::OK;
    case ControllerOperationalStatus::Degraded:
        return operationalStatus::Degraded;
    case ControllerOperationalStatus::Failed:
        return operationalStatus::Error;
    // Takes in Unknown itself and any value that has no case above.
    default:
        return operationalStatus::Unknown;
    }
}

// A failed read becomes ControllerOperationalStatus::Unknown, which the default case above then
// maps to operationalStatus::Unknown, so the caller needs no error path.
operationalStatus controllerStatus(const VorplexArrayControllerData& data) {
    return toOperationalStatus(readOr(data, &VorplexArrayControllerData::getControllerOperationalStatus,
                                      ControllerOperationalStatus::Unknown));
}

// The subject must come without a trailing blank, since one is put in here: "Endpoint" with OK
// gives "Endpoint is operating properly".
void addComponentStatus(CmpiInstance& instance, operationalStatus status, const std::string& subject) {
    addStatusProperties(instance, status, subject + ' ' + condition(status));
}

void addSystemIdentity(CmpiInstance& instance, std::string_view caption, std::string_view otherIdentifyingInfo) {
    addKeyProperty(instance, "CreationClassName");
    instance.addProperty("ElementName", caption);
    addKeyProperty(instance, "Name");
    instance.addProperty("NameFormat", "Other");
    // The two arrays run in parallel: the single description names the kind of the single
    // identifier, so they must keep the same length.
    instance.addProperty("OtherIdentifyingInfo", makeStringArray({otherIdentifyingInfo}));
    instance.addProperty("IdentifyingDescriptions", makeStringArray({kVendorSpecificName}));
}

void addSCSIProtocol(CmpiInstance& instance) {
    instance.addProperty("ProtocolIFType", kOtherType);
    instance.addProperty("OtherTypeDescription", "SCSI");
}

void addEndpointRole(CmpiInstance& instance, EndpointRole role) {
    instance.addProperty("Role", role);
    addComponentStatus(instance, operationalStatus::OK, "Endpoint");
    addFixedStateProperties(instance);
}

void addSASEndpointProperties(CmpiInstance& instance, std::string_view caption, EndpointRole role) {
    instance.addProperty("ElementName", caption);
    instance.addProperty("Caption", caption);
    addSCSIProtocol(instance);
    addEndpointRole(instance, role);
}

void addSASPortIdentity(CmpiInstance& instance, std::string_view caption) {
    instance.addProperty("PortType", PortType::SAS);
    instance.addProperty("ElementName", caption);
    instance.addProperty("Caption", caption);
}

// The result is a view of the caller's own characters unless they are empty, so the text passed in
// must outlive it.
std::string_view orNotAvailable(std::string_view text) {
    return text.empty() ? kNotAvailable : text;
}

void addPackageProperties(CmpiInstance& instance, std::string_view description) {
    instance.addProperty("PartNumber", kNotAvailable);
    instance.addProperty("Version", kNotAvailable);
    instance.addProperty("Description", description);
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
}

void addCaptions(CmpiInstance& instance, std::string_view caption) {
    instance.addProperty("Caption", caption);
    instance.addProperty("Description", caption);
    instance.addProperty("ElementName", caption);
}

} // namespace VKR
