#include "QNVC_VXBattery.h"

#include "Properties.h"

namespace VKR {

CmpiObjectPath QNVC_VXBattery::getPath() const {
    return makeDevicePath(name());
}

CmpiInstance QNVC_VXBattery::getInstance() const {
    trace("getInstance");
    const Condition condition = _getHealthState();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", name());
    instance.addProperty("HealthState", condition.health);
    instance.addProperty("BatteryStatus", condition.charge);
    return instance;
}

QNVC_VXBattery::Condition QNVC_VXBattery::conditionOf(BatteryStatus status) {
    switch (status) {
    case BatteryStatus::OK:
        return {HealthState::OK, Charge::Full};
    case BatteryStatus::Failed:
        return {HealthState::MajorFailure, Charge::Unknown};
    case BatteryStatus::NotFullyCharged:
        return {HealthState::Degraded, Charge::Partial};
    default:
        return {};
    }
}

QNVC_VXBattery::Condition QNVC_VXBattery::_getHealthState() const {
    trace("_getHealthState");
    Condition condition;
    if (const auto status = tryRead(getController().getVXData(), &Data::getBatteryStatus)) {
        logger().info("Battery status %d", asInt(*status));
        condition = conditionOf(*status);
    }
    logger().info("Battery health state %d", asInt(condition.health));
    logger().info("Battery charge status %d", asInt(condition.charge));
    return condition;
}

} // namespace VKR
