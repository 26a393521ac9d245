/*
 * Sends board events: sendIndication() picks a trap for the event from a table and passes it with
 * the alert to the base class's send().
 */
#include "VorplexArrayCntlrIndication.h"

#include "Properties.h"

#include <array>

namespace VKR {
namespace {

constexpr std::int32_t kBoardTrap = 3015;

enum class MibBoardStatus { OK = 2, Failed = 3 };

struct TrapRow {
    ControllerEvent event;
    TrapFlags flags;
    MibBoardStatus status;
};

constexpr auto kTraps = std::to_array<TrapRow>({
    {ControllerEvent::OK, TrapFlags::OK, MibBoardStatus::OK},
    {ControllerEvent::Failed, TrapFlags::Failed, MibBoardStatus::Failed},
});

struct Values {
    std::int32_t slot;
    std::int32_t status;
};

// Both OIDs end with the controller's index alone, so the header in makeTrap() needs no element
// index.
constexpr auto kVariables = std::to_array<MibVariable<Values>>({
    {"zbtDaCtrlrSlot", "3.2.2.1.1.5", field<&Values::slot>, MibIndex::Controller},
    {"zbtDaCtrlrBoardStatus", "3.2.2.1.1.10", field<&Values::status>, MibIndex::Controller},
});

std::optional<SnmpTrap> makeTrap(ControllerEvent event, const ControllerAlert& alert) {
    const TrapRow* row = findTrapRow(kTraps, event);
    if (!row) {
        return std::nullopt;
    }
    return SnmpTrap({kBoardTrap, row->flags, alert.controllerIndex}, kVariables,
                    Values{.slot = alert.slot, .status = asInt(row->status)});
}

} // namespace

// The 5 is the two entries of kVariables plus three, as many as the fixed TrapID, zbtHoTrapFlags
// and sysName. Change it along with the table.
VorplexArrayCntlrIndication::VorplexArrayCntlrIndication(const Logger& logger, const std::string& nameSpace)
    : ControllerAlertSender(logger, nameSpace, {.indicationClass = "VKR_VorplexArrayCntlrIndication", .oidCount = 5}) {}

void VorplexArrayCntlrIndication::sendIndication(ControllerEvent event, const ControllerAlert& alert,
                                                 const CmpiContext& context) const {
    // The enumerator's number is the id by which the record is looked up: Failed looks up record
    // 2.
    send(asInt(event), alert, makeTrap(event, alert), context);
}

} // namespace VKR
