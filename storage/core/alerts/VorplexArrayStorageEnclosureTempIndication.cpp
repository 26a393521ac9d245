/*
 * Sends an enclosure's temperature events as indications, each with an SNMP trap whose single
 * variable is the temperature status. The event picks the row that gives the trap number, flags
 * and status.
 */
#include "VorplexArrayStorageEnclosureTempIndication.h"

#include "Properties.h"

#include <array>

namespace VKR {
namespace {

enum class MibTemperatureStatus { OK = 2, Degraded = 3, Failed = 4 };

struct TrapRow {
    TemperatureEvent event;
    std::int32_t trap;
    TrapFlags flags;
    MibTemperatureStatus status;
};

// Here the trap number itself changes with the state, unlike the fan and power traps, which keep
// one number and vary the status.
constexpr auto kTraps = std::to_array<TrapRow>({
    {TemperatureEvent::OK, 8011, TrapFlags::OK, MibTemperatureStatus::OK},
    {TemperatureEvent::Degraded, 8010, TrapFlags::Degraded, MibTemperatureStatus::Degraded},
    {TemperatureEvent::Failed, 8009, TrapFlags::Failed, MibTemperatureStatus::Failed},
});

struct Values {
    std::int32_t status;
};

constexpr auto kVariables = std::to_array<MibVariable<Values>>({
    {"zbtVXEncTempTrapStatus", "8.2.1.1.9", field<&Values::status>},
});

// Each enumerator has a row, so the result is empty only for a value outside the enum. Event 8,
// Degraded, becomes trap 8010 with status 3: the event and MIB numberings are separate and must
// not be mixed.
std::optional<SnmpTrap> makeTrap(TemperatureEvent event, const EnclosureAlert& alert) {
    const TrapRow* row = findTrapRow(kTraps, event);
    if (!row) {
        return std::nullopt;
    }
    return SnmpTrap({row->trap, row->flags, alert.controllerIndex, alert.enclosureIndex()}, kVariables,
                    Values{asInt(row->status)});
}

} // namespace

VorplexArrayStorageEnclosureTempIndication::VorplexArrayStorageEnclosureTempIndication(const Logger& logger,
                                                                                       const std::string& nameSpace)
    : EnclosureAlertSender(logger, nameSpace,
                           {.indicationClass = "VKR_VorplexArrayStorageEnclosureTempIndication", .oidCount = 4}) {}

void VorplexArrayStorageEnclosureTempIndication::sendIndication(TemperatureEvent event, const EnclosureAlert& alert,
                                                                const CmpiContext& context) const {
    send(asInt(event), alert, makeTrap(event, alert), context);
}

} // namespace VKR
