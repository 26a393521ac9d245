// The steps that every indication sender shares, and the SNMP trap data that alerts carry.
#pragma once

#include "CmpiTypes.h"
#include "Indication.h"
#include "IndicationDB.h"
#include "IndicationGate.h"
#include "Logger.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VKR {

/// The values of zbtHoTrapFlags.
enum class TrapFlags : std::int32_t { OK = 8, Degraded = 12, Failed = 16 };

/// The values of VariableTypes.
enum class VariableType : std::uint16_t { String = 1, Uint8 = 3, Uint16 = 4, Uint32 = 5 };

struct AlertVariable {
    std::string name;
    VariableType type;
    std::string value;
};

/// Our traps and MIB variables all lie below this.
inline constexpr const char* kEnterpriseOid = "1.3.6.1.4.1.47118";
/// Stands in IndicationOIDs for a trap or a MIB variable that the event does not have.
inline constexpr const char* kNoOid = "-1";

/// Adds VariableNames, VariableTypes and VariableValues.
void addVariables(CmpiInstance& indication, const std::vector<AlertVariable>& variables);
/// Adds IndicationOIDs: the trap's OID, two empty entries for sysName and zbtHoTrapFlags, then the variables' OIDs.
void addTrapOids(CmpiInstance& indication, std::int32_t trap, const std::vector<std::string>& variableOids = {});
/// Adds IndicationOIDs for an event without a trap: kNoOid, and the rest of the class's fixed length unset.
void addNoTrapOids(CmpiInstance& indication, std::size_t length);

/// A sender finds the event's record, starts an alert with it, sets its own texts and the record's, adds its trap data
/// to the instance and delivers that.
class AlertSender {
public:
    AlertSender(const AlertSender&) = delete;
    AlertSender& operator=(const AlertSender&) = delete;

protected:
    /// The class name is kept as a pointer: pass a constant.
    AlertSender(const Logger& logger, std::string nameSpace, const char* indicationClass, const char* openingLogLine);
    ~AlertSender();

    const Logger& logger() const { return _logger; }

    /// Logs when there is none.
    std::optional<IndDBRec> findRecord(int eventId) const;
    QNAlertIndication makeAlert(const IndDBRec& record) const;
    /// Sets the path's text with its format.
    static void setAlertingElement(QNAlertIndication& alert, const std::string& element);
    /// Sets the record's texts and codes, the system's class and its addresses.
    static void setRecordTexts(QNAlertIndication& alert, const IndDBRec& record);
    /// A delivery that fails is logged and dropped. IndicationGate may hold it for a while.
    void deliver(const CmpiContext& context, const CmpiInstance& indication, const DeliveryOutcome& outcome = {}) const;
    /// From a terminating cleanup: only with a context that has entries, which no stopping manager is known to give.
    void deliverAtStop(const CmpiContext& context, const CmpiInstance& indication) const;

private:
    std::string _nameSpace;
    const char* _indicationClass;
    Logger _logger;
    IndicationDB _database;
};

} // namespace VKR
