#include "QNVC_VXController.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

QNVC_VXController::QNVC_VXController(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
    : ViewInstance(logger, nameSpace, kClassName, controller) {
    getController().setConsumedPossibleSignificantDiskVectorChangeCount(
        getController().getPossibleSignificantDiskVectorChangeCount());
}

CmpiObjectPath QNVC_VXController::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Name", "vmwControllerQNVX" + controllerNumberText()}});
}

CmpiInstance QNVC_VXController::getInstance() const {
    trace("getInstance");
    const Data data = getController().getVXData();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", caption(data));
    instance.addProperty("HealthState", _getHealthState(data));
    return instance;
}

bool QNVC_VXController::needsRescan() {
    const int count = getController().getPossibleSignificantDiskVectorChangeCount();
    if (count == getController().getConsumedPossibleSignificantDiskVectorChangeCount()) {
        return false;
    }
    logger().info("Internal controller %d needs rescan.\n", getControllerNumber());
    getController().setConsumedPossibleSignificantDiskVectorChangeCount(count);
    return true;
}

std::string QNVC_VXController::caption(const Data& data) const {
    std::string text = "QN " + readOr(data, &Data::getModel) + " Controller";
    if (const std::optional<int> slot = tryRead(data, &Data::getPCISlotNumber); slot && *slot >= 0) {
        text += *slot == 0 ? " : Embedded" : " : Slot " + std::to_string(*slot);
    }
    return text + " : QNAS" + controllerNumberText();
}

HealthState QNVC_VXController::_getHealthState(const Data& data) const {
    trace("_getHealthState");
    HealthState health = HealthState::Unknown;
    if (const auto status = tryRead(data, &Data::getControllerOperationalStatus)) {
        logger().info("controller operational status %d", asInt(*status));
        health = VKRUtil::opstatusToHealthState(toOperationalStatus(*status));
    }
    logger().info("controller health state %d", asInt(health));
    return health;
}

} // namespace VKR
