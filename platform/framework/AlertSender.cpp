#include "AlertSender.h"

#include "VKRUtil.h"

#include <utility>

namespace VKR {

void addVariables(CmpiInstance& indication, const std::vector<AlertVariable>& variables) {
    CmpiArray names = makeCmpiArray(variables.size(), CMPI_string);
    CmpiArray types = makeCmpiArray(variables.size(), CMPI_uint16);
    CmpiArray values = makeCmpiArray(variables.size(), CMPI_string);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        names.setElementAt(i, variables[i].name);
        types.setElementAt(i, variables[i].type);
        values.setElementAt(i, variables[i].value);
    }
    indication.addProperty("VariableNames", std::move(names));
    indication.addProperty("VariableTypes", std::move(types));
    indication.addProperty("VariableValues", std::move(values));
}

void addTrapOids(CmpiInstance& indication, std::int32_t trap, const std::vector<std::string>& variableOids) {
    std::vector<std::string> oids{std::string(kEnterpriseOid) + ".0." + std::to_string(trap), "", ""};
    oids.insert(oids.end(), variableOids.begin(), variableOids.end());
    indication.addProperty("IndicationOIDs", makeCmpiArray(oids));
}

void addNoTrapOids(CmpiInstance& indication, std::size_t length) {
    CmpiArray oids = makeCmpiArray(length, CMPI_string);
    oids.setElementAt(0, kNoOid);
    indication.addProperty("IndicationOIDs", std::move(oids));
}

AlertSender::AlertSender(const Logger& logger, std::string nameSpace, const char* indicationClass,
                         const char* openingLogLine)
    : _nameSpace(std::move(nameSpace)), _indicationClass(indicationClass), _logger(logger.child(indicationClass)),
      _database(indicationClass) {
    _logger.info("cxtor");
    _logger.info("%s", openingLogLine);
}

AlertSender::~AlertSender() {
    _logger.info("dxtor");
}

std::optional<IndDBRec> AlertSender::findRecord(int eventId) const {
    IndDBRec record;
    if (_database.getRecord(eventId, record) != 0) {
        _logger.info("No DB record for EventID: %d", eventId);
        return std::nullopt;
    }
    return record;
}

QNAlertIndication AlertSender::makeAlert(const IndDBRec& record) const {
    return {_indicationClass, _nameSpace, record.constructorCode};
}

void AlertSender::setAlertingElement(QNAlertIndication& alert, const std::string& element) {
    alert.setAlertingManagedElement(element);
    alert.setAlertingElementFormat(QNAlertIndication::kObjectPathFormat);
}

void AlertSender::setRecordTexts(QNAlertIndication& alert, const IndDBRec& record) {
    alert.setDescription(record.description);
    alert.setEventID(record.eventID);
    alert.setAlertType(record.alertType);
    alert.setProviderName(record.providerName);
    alert.setRecommendedActions(record.recommendedActions);
    alert.setSystemCreationClassName(kComputerSystemClassName);
    alert.setSummary(record.summary);
    alert.setEventCategory(record.eventCategory);
    if (!record.otherEventCategory.empty()) {
        alert.setOtherEventCategory(record.otherEventCategory);
    }
    alert.setProbableCause(record.probableCause);
    alert.setProbableCauseDescription(record.probableCauseDescription);
    alert.setNetworkIPAddress();
}

void AlertSender::deliver(const CmpiContext& context, const CmpiInstance& indication,
                          const DeliveryOutcome& outcome) const {
    IndicationGate::deliver(_logger, context, _nameSpace, indication, outcome);
}

void AlertSender::deliverAtStop(const CmpiContext& context, const CmpiInstance& indication) const {
    const std::string what = IndicationGate::describe(indication);
    if (!context.hasEntries()) {
        // SFCB's broker crashes on such a context, and a stopping manager may never answer the delivery.
        _logger.info("%s not sent: the object manager is stopping", what.c_str());
    } else if (!IndicationGate::isOpen()) {
        _logger.info("%s not sent: indications are not enabled", what.c_str());
    } else {
        // On the cleanup's own thread: one of the plug-in's would still be inside the delivery if the cleanup ended.
        IndicationGate::deliverNow(_logger, context, _nameSpace, indication);
    }
}

} // namespace VKR
