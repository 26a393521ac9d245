#include "VKR_VXPortController.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

const char* typeName(ControllerType type) {
    switch (type) {
    case ControllerType::SCSI:
        return "SCSI";
    case ControllerType::SAS:
    case ControllerType::SATA:
        return "SAS/SATA";
    default:
        return "Unknown";
    }
}

} // namespace

CmpiObjectPath VKR_VXPortController::getPath() const {
    return makeComponentPath("DeviceID", serialOrClassName());
}

CmpiInstance VKR_VXPortController::getInstance() const {
    const Data& data = lastData();
    CmpiInstance instance = makeInstance();
    addKeyProperty(instance, "CreationClassName");
    addKeyProperty(instance, "SystemCreationClassName");
    addKeyProperty(instance, "SystemName");
    instance.addProperty("ElementName", getControllerCaption(data));
    addKeyProperty(instance, "DeviceID");
    addComponentStatus(instance, controllerStatus(data), "Port controller");
    addFixedStateProperties(instance);
    instance.addProperty("ControllerType", kOtherType);
    if (const auto type = tryRead(data, &Data::getControllerType)) {
        instance.addProperty("OtherControllerType", typeName(*type));
    }
    return instance;
}

} // namespace VKR
