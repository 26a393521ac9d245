#include "BaseServerIndication.h"

#include "Properties.h"
#include "VKRUtil.h"

#include <algorithm>
#include <array>

namespace VKR {
namespace {

struct Trap {
    BaseServerEvent event;
    std::int32_t number;
};

constexpr std::array kTraps{
    Trap{BaseServerEvent::ShutdownCause1, 6025},
    Trap{BaseServerEvent::ShutdownCause2, 6026},
    Trap{BaseServerEvent::PostErrors, 6027},
};

constexpr std::size_t kIndicationOidCount = 3;

/// Those about the provider itself, as against the server.
bool isNumbered(BaseServerEvent event) {
    return event <= BaseServerEvent::CriticalTest;
}

std::vector<AlertVariable> postErrorVariables(const PostErrors& errors) {
    std::vector<AlertVariable> variables;
    for (std::size_t i = 0; i < errors.codes.size(); ++i) {
        const std::string message = i < errors.messages.size() ? errors.messages[i] : "";
        variables.push_back({"POST Error Code", VariableType::Uint8, std::to_string(errors.codes[i])});
        variables.push_back({"POST Error String", VariableType::String, message});
    }
    return variables;
}

void addTrapData(CmpiInstance& indication, BaseServerEvent event) {
    const auto* const trap = std::ranges::find(kTraps, event, &Trap::event);
    if (trap == kTraps.end()) {
        addNoTrapOids(indication, kIndicationOidCount);
        return;
    }
    indication.addProperty("TrapID", trap->number);
    indication.addProperty("sysName", VKRUtil::getHostName());
    indication.addProperty("zbtHoTrapFlags", TrapFlags::OK);
    addTrapOids(indication, trap->number);
}

} // namespace

BaseServerIndication::BaseServerIndication(const Logger& logger, const std::string& nameSpace)
    : AlertSender(logger, nameSpace, "VKR_BaseServerIndication", "Creating BaseServer Indication DB") {}

std::optional<CmpiInstance> BaseServerIndication::makeIndication(BaseServerEvent event,
                                                                 const PostErrors& postErrors) const {
    std::optional<IndDBRec> record = findRecord(asInt(event));
    if (!record) {
        return std::nullopt;
    }
    logger().info("Send base server indication: %d", asInt(event));

    QNAlertIndication alert = makeAlert(*record);
    if (isNumbered(event)) {
        record->summary += std::to_string(alert.getId());
    }
    // Description comes first; setRecordTexts leaves it in its place.
    alert.setDescription(record->description);
    setAlertingElement(alert, "");
    setRecordTexts(alert, *record);

    CmpiInstance indication = alert.getInstance();
    if (!postErrors.codes.empty()) {
        addVariables(indication, postErrorVariables(postErrors));
    }
    addTrapData(indication, event);

    logger().info("Sending indication %d", asInt(event));
    return indication;
}

void BaseServerIndication::sendIndication(const CmpiContext& context, BaseServerEvent event,
                                          const PostErrors& postErrors, const DeliveryOutcome& outcome) const {
    if (const std::optional<CmpiInstance> indication = makeIndication(event, postErrors)) {
        deliver(context, *indication, outcome);
    } else if (outcome) {
        outcome(false);
    }
}

void BaseServerIndication::sendAtStop(const CmpiContext& context, BaseServerEvent event) const {
    if (const std::optional<CmpiInstance> indication = makeIndication(event, {})) {
        deliverAtStop(context, *indication);
    }
}

} // namespace VKR
