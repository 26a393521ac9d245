// The view of the battery of a controller's cache.
#pragma once

#include "ViewInstance.h"

namespace VKR {

class QNVC_VXBattery final : public ViewInstance {
public:
    static constexpr const char* kClassName = "QNVC_VXBattery";

    QNVC_VXBattery(const Logger& logger, const std::string& nameSpace, ControllerRef controller)
        : ViewInstance(logger, nameSpace, kClassName, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    enum class Charge : std::uint16_t { Unknown = 2, Full = 3, Partial = 11 };

    struct Condition {
        HealthState health = HealthState::Unknown;
        Charge charge = Charge::Unknown;
    };

    static Condition conditionOf(BatteryStatus status);

    std::string name() const { return "Battery on " + controllerLabel(); }
    Condition _getHealthState() const;
};

} // namespace VKR
