#include "VKR_VXDAPort.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

PortType portType(const VorplexArrayControllerData& data) {
    const std::optional<int> slot = tryRead(data, &VorplexArrayControllerData::getPCISlotNumber);
    if (!slot || *slot < 0) {
        return PortType::Other;
    }
    return *slot == 0 ? PortType::Embedded : PortType::PCISlot;
}

operationalStatus boardStatus(const VorplexArrayControllerData& data) {
    const auto status = tryRead(data, &VorplexArrayControllerData::getControllerStatus);
    if (status == ControllerBoardStatus::OK) {
        return operationalStatus::OK;
    }
    return status == ControllerBoardStatus::Failed ? operationalStatus::Error : operationalStatus::Unknown;
}

} // namespace

CmpiObjectPath VKR_VXDAPort::getPath() const {
    return makeComponentPath("DeviceID", serialOrClassName());
}

CmpiInstance VKR_VXDAPort::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", getControllerHWLocationStr(lastData()));
    instance.addProperty("PortType", portType(lastData()));
    addComponentStatus(instance, boardStatus(lastData()), "Array port");
    addFixedStateProperties(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::FrontEndOnly);
    return instance;
}

} // namespace VKR
