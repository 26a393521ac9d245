/*
 * Turns one controller alert into an indication and delivers it. The base class's start() finds
 * the event's record and fills in the hardware texts, then the variables and the trap are added to
 * the same instance before it goes to deliver().
 */
#include "ControllerAlertSender.h"

namespace VKR {

void ControllerAlertSender::send(int eventId, const ControllerAlert& alert, const std::optional<SnmpTrap>& trap,
                                 const CmpiContext& context) const {
    constexpr const char* kPrefix = "Vorplex Array Controller:";
    const auto started = start(eventId, alert.element,
                               {{&QNAlertIndication::setHWLogicalLocation, alert.location},
                                {&QNAlertIndication::setHWFirmwareVersion, alert.firmwareVersion, kPrefix},
                                {&QNAlertIndication::setHWManufacturer, alert.manufacturer},
                                {&QNAlertIndication::setHWSerialNumber, alert.serialNumber, kPrefix},
                                {&QNAlertIndication::setDeviceModel, alert.model}});
    // An event without a record ends here, and nothing is delivered.
    if (!started) {
        return;
    }
    CmpiInstance indication = started->getInstance();

    logger().info("set variable properties: Description: %s CacheSizeTotal: %u CacheSerialNumber: %s",
                  alert.failureDescription.c_str(), alert.cacheSizeInBytes, alert.cacheSerialNumber.c_str());
    // The three variables stand or fall together: without a failure description, a known cache
    // size or serial number is left out too.
    if (!alert.failureDescription.empty()) {
        addVariables(indication, {{"FailureDescription", VariableType::String, alert.failureDescription},
                                  {"CacheSizeTotal", VariableType::Uint32, std::to_string(alert.cacheSizeInBytes)},
                                  {"CacheSerialNumber", VariableType::String, alert.cacheSerialNumber}});
    }
    addTrap(indication, trap);
    deliver(context, indication);
}

} // namespace VKR
