/*
 * Sends an enclosure alert by letting start() find the record and set the texts, then adding the
 * trap and delivering the instance.
 */
#include "EnclosureAlertSender.h"

namespace VKR {

void EnclosureAlertSender::send(int eventId, const EnclosureAlert& alert, const std::optional<SnmpTrap>& trap,
                                const CmpiContext& context) const {
    const auto started = start(eventId, alert.element,
                               {{&QNAlertIndication::setHWLogicalLocation, alert.location},
                                {&QNAlertIndication::setHWSerialNumber, alert.serialNumber, "Vorplex Array Enclosure:"},
                                {&QNAlertIndication::setDeviceModel, alert.model}});
    if (!started) {
        return;
    }
    logger().info("Vorplex Array Enclosure - populating SNMP trap info");
    CmpiInstance indication = started->getInstance();
    // Also called without a trap, since addTrap() then fills in the OID list by itself.
    addTrap(indication, trap);
    deliver(context, indication);
}

} // namespace VKR
