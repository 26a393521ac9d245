#include "VKR_VXStorageEnclosureProcessor.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {
namespace {

operationalStatus overallStatus(const VorplexArrayEnclosure& enclosure) {
    switch (enclosure.getOverallStatus()) {
    case EnclosureStatus::OK:
        return operationalStatus::OK;
    case EnclosureStatus::Degraded:
        return operationalStatus::Degraded;
    case EnclosureStatus::Failed:
        return operationalStatus::Error;
    default:
        return operationalStatus::Unknown;
    }
}

} // namespace

CmpiObjectPath VKR_VXStorageEnclosureProcessor::getPath() const {
    return makeEnclosureProcessorPath(getControllerNumber(), original());
}

CmpiInstance VKR_VXStorageEnclosureProcessor::getInstance() const {
    const VorplexArrayEnclosure& enclosure = findEnclosure();
    const std::string portsAndBox =
        pathsToPortStr(enclosure.getPaths()) + ':' + std::to_string(enclosure.getBoxNumber());
    const operationalStatus status = overallStatus(enclosure);
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("ElementName", pathsToUserStr(enclosure.getPaths(), kNoBay));
    instance.addProperty("IdentifyingDescriptions", makeStringArray({kVendorSpecificName}));
    instance.addProperty("OtherIdentifyingInfo", makeStringArray({portsAndBox}));
    instance.addProperty("HealthState", VKRUtil::opstatusToHealthState(status));
    instance.addProperty("OperationalStatus", makeUint16Array({asUint16(status), asUint16(enclosure.getFanStatus()),
                                                               asUint16(enclosure.getPowerSupplyStatus()),
                                                               asUint16(enclosure.getTempSensorStatus())}));
    addFixedStateProperties(instance);
    instance.addProperty("Dedicated", makeCmpiArray({Dedicated::Other}));
    instance.addProperty("OtherDedicatedDescriptions", makeStringArray({"SDE"}));
    return instance;
}

} // namespace VKR
