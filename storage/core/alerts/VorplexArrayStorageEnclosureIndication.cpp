/*
 * Sends fan and power supply events as indications with an SNMP trap. The event selects a table
 * row, which gives the trap kind, its flags and the part's status for the MIB. The kind in turn
 * decides the column under which that status is sent, so the variable list is built for each trap
 * and not kept as one constant.
 */
#include "VorplexArrayStorageEnclosureIndication.h"

#include "Properties.h"

#include <array>

namespace VKR {
namespace {

/// The two traps differ only in the column that their status comes from.
struct TrapKind {
    std::int32_t number;
    const char* statusColumn;
};

constexpr TrapKind kFanTrap{8029, "8.2.1.1.7"};
constexpr TrapKind kPowerTrap{8031, "8.2.1.1.11"};

enum class MibPartStatus { OK = 2, Failed = 3, Degraded = 5 };

struct TrapRow {
    EnclosureEvent event;
    TrapKind trap;
    TrapFlags flags;
    MibPartStatus status;
};

// PowerNotRedundant and PowerFailed give the same trap, so only the event number in the indication
// tells them apart. Both pair Degraded flags with a Failed part status, whereas a failed fan has
// Failed in both places.
constexpr auto kTraps = std::to_array<TrapRow>({
    {EnclosureEvent::PowerNotRedundant, kPowerTrap, TrapFlags::Degraded, MibPartStatus::Failed},
    {EnclosureEvent::PowerOK, kPowerTrap, TrapFlags::OK, MibPartStatus::OK},
    {EnclosureEvent::PowerFailed, kPowerTrap, TrapFlags::Degraded, MibPartStatus::Failed},
    {EnclosureEvent::FanOK, kFanTrap, TrapFlags::OK, MibPartStatus::OK},
    {EnclosureEvent::FanDegraded, kFanTrap, TrapFlags::Degraded, MibPartStatus::Degraded},
    {EnclosureEvent::FanFailed, kFanTrap, TrapFlags::Failed, MibPartStatus::Failed},
});

struct Values : EnclosureAlert {
    std::int32_t busIndex;
    std::int32_t status;
};

// The status variable keeps its name for both kinds, but its column is 8.2.1.1.7 for a fan and
// 8.2.1.1.11 for a power supply.
constexpr auto variablesOf(const TrapKind& trap) {
    return std::to_array<MibVariable<Values>>({
        {"zbtSsBoxCntlrHwLocation", "8.2.1.1.18", field<&Values::controllerLocation>},
        {"zbtSsBoxCntlrIndex", "8.2.1.1.1", field<&Values::controllerIndex>},
        {"zbtSsBoxBusIndex", "8.2.1.1.2", field<&Values::busIndex>},
        {"zbtSsBoxVendor", "8.2.1.1.6", field<&Values::vendor>},
        {"zbtSsBoxModel", "8.2.1.1.4", field<&Values::model>},
        {"zbtSsBoxSerialNumber", "8.2.1.1.17", field<&Values::serialNumber>},
        {"zbtSsBoxFanorPowerSupplyStatus", trap.statusColumn, field<&Values::status>},
        {"zbtSsBoxLocationString", "8.2.1.1.23", field<&Values::location>},
    });
}

std::optional<SnmpTrap> makeTrap(EnclosureEvent event, const EnclosureAlert& alert) {
    const TrapRow* row = findTrapRow(kTraps, event);
    if (!row) {
        return std::nullopt;
    }
    // The enclosure index goes into the trap's own index and into busIndex, so the two must stay
    // equal. FanDegraded, for example, gives trap 8029 with Degraded flags and status 5.
    return SnmpTrap({row->trap.number, row->flags, alert.controllerIndex, alert.enclosureIndex()},
                    variablesOf(row->trap), Values{alert, alert.enclosureIndex(), asInt(row->status)});
}

} // namespace

VorplexArrayStorageEnclosureIndication::VorplexArrayStorageEnclosureIndication(const Logger& logger,
                                                                               const std::string& nameSpace)
    : EnclosureAlertSender(logger, nameSpace,
                           {.indicationClass = "VKR_VorplexArrayStorageEnclosureIndication", .oidCount = 11}) {}

void VorplexArrayStorageEnclosureIndication::sendIndication(EnclosureEvent event, const EnclosureAlert& alert,
                                                            const CmpiContext& context) const {
    send(asInt(event), alert, makeTrap(event, alert), context);
}

} // namespace VKR
