/*
 * Holds the first and the last steps of building a storage alert. start() turns an event's record
 * into an alert with its texts, and addTrap() later completes the instance made from it.
 */
#include "StorageAlertSender.h"

namespace VKR {

StorageAlertSender::StorageAlertSender(const Logger& logger, const std::string& nameSpace, const Traits& traits)
    : AlertSender(logger, nameSpace, traits.indicationClass, traits.openingLogLine), _traits(traits) {}

std::optional<QNAlertIndication> StorageAlertSender::start(int eventId, const std::string& element,
                                                           std::initializer_list<HardwareText> hardware) const {
    std::optional<IndDBRec> record = findRecord(eventId);
    if (!record) {
        return std::nullopt;
    }
    logger().info("%s: %d", _traits.sendLogLine, eventId);

    QNAlertIndication alert = makeAlert(*record);
    if (!element.empty()) {
        setAlertingElement(alert, element);
    }
    for (const auto& [set, text, prefix] : hardware) {
        if (!text.empty()) {
            (alert.*set)(std::string(prefix).append(text));
        }
    }
    // The heartbeat's summary ends with the alert's own id, so an id of 57 appends "57". This has
    // to come after makeAlert(), which yields the id, and before setRecordTexts(), which takes the
    // record.
    if (eventId == kHeartbeatEvent) {
        record->summary += std::to_string(alert.getId());
    }
    setRecordTexts(alert, *record);
    return alert;
}

void StorageAlertSender::addTrap(CmpiInstance& indication, const std::optional<SnmpTrap>& trap) const {
    if (trap) {
        trap->addTo(indication);
    } else {
        addNoTrapOids(indication, _traits.oidCount);
    }
}

} // namespace VKR
