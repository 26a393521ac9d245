/*
 * Turns an MPAlert into a CIM indication and passes it on for delivery. The event's number selects
 * a text record, the alert's details are worked into that record, and trap data from a fixed table
 * is added before delivery. Nothing is kept from one alert to the next.
 */
#include "MPIndication.h"

#include "Properties.h"
#include "VKRUtil.h"

#include <algorithm>
#include <array>

namespace VKR {
namespace {

constexpr std::size_t kOidCount = 4;

struct Trap {
    MPEvent event;
    std::int32_t id;
    /// Null for a trap without a variable.
    const char* variableOid;
};

// An event missing from this table still goes out, without a trap id. InterfaceError has an id but
// no variable: it gets TrapID 9006, no varbind3, and kNoOid in the OID list.
constexpr std::array kTraps{
    Trap{MPEvent::HackerAttempts, 9003, "1.3.6.1.4.1.47118.9.2.2.14"},
    Trap{MPEvent::SelfTestError, 9005, "1.3.6.1.4.1.47118.9.2.2.9"},
    Trap{MPEvent::InterfaceError, 9006, nullptr},
};

void addTrapData(CmpiInstance& indication, const MPAlert& alert) {
    const auto* trap = std::ranges::find(kTraps, alert.event, &Trap::event);
    if (trap == kTraps.end()) {
        addNoTrapOids(indication, kOidCount);
        return;
    }
    indication.addProperty("TrapID", trap->id);
    indication.addProperty("zbtHoTrapFlags", TrapFlags::OK);
    indication.addProperty("sysName", VKRUtil::getHostName());
    if (trap->variableOid) {
        indication.addProperty("varbind3", alert.variable);
    }
    addTrapOids(indication, trap->id, {trap->variableOid ? trap->variableOid : kNoOid});
}

} // namespace

MPIndication::MPIndication(const Logger& logger, const std::string& nameSpace)
    : AlertSender(logger, nameSpace, "VKR_MPIndication", "Creating VKR_MPIndication Indication DB") {}

void MPIndication::sendIndication(const CmpiContext& context, const MPAlert& alert) const {
    logger().info("sendIndication Event: %d", asInt(alert.event));
    std::optional<IndDBRec> record = findRecord(asInt(alert.event));
    // An event without a record ends here and sends nothing.
    if (!record) {
        return;
    }
    QNAlertIndication builder = makeAlert(*record);
    if (alert.event == MPEvent::Heartbeat) {
        // The id comes from the builder, so the builder is made first: a summary "Beat " with id 7
        // becomes "Beat 7". setRecordTexts has to follow, since it takes the edited record.
        record->summary += std::to_string(builder.getId());
    } else {
        if (!alert.message.empty()) {
            record->description += '(' + alert.message + ')';
        }
        setAlertingElement(builder, alert.alertingElement);
    }
    setRecordTexts(builder, *record);

    CmpiInstance indication = builder.getInstance();
    addTrapData(indication, alert);
    deliver(context, indication);
}

} // namespace VKR
