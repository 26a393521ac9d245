/*
 * Turns each accelerator event into an indication and, where the trap table has a row for it,
 * attaches an SNMP trap. sendIndication hands the event's number, the alert and the optional trap
 * to the inherited send. makeTrap finds the row and extends the alert to the Values that the MIB
 * variables are read from. The heartbeat takes the same way out, with an empty alert and no trap.
 */
#include "VorplexArrayIndication.h"

#include "Properties.h"

#include <array>

namespace VKR {
namespace {

constexpr std::int32_t kCacheTrap = 3038;
constexpr std::int32_t kBatteryTrap = 3040;

enum class MibCacheStatus { Enabled = 3, TemporarilyDisabled = 4, PermanentlyDisabled = 5 };

struct TrapRow {
    AcceleratorEvent event;
    std::int32_t trap;
    TrapFlags flags;
    std::optional<MibCacheStatus> status;
};

// BatteryOK and BatteryNotFullyCharged have no row, so they are sent without a trap. The battery
// row has no cache status, which also leaves its error code empty.
constexpr auto kTraps = std::to_array<TrapRow>({
    {AcceleratorEvent::BatteryFailed, kBatteryTrap, TrapFlags::Failed, std::nullopt},
    {AcceleratorEvent::CacheOK, kCacheTrap, TrapFlags::OK, MibCacheStatus::Enabled},
    {AcceleratorEvent::CacheDegraded, kCacheTrap, TrapFlags::Degraded, MibCacheStatus::TemporarilyDisabled},
    {AcceleratorEvent::CacheFailed, kCacheTrap, TrapFlags::Failed, MibCacheStatus::PermanentlyDisabled},
});

constexpr std::int32_t kOtherError = 1;
constexpr std::int32_t kNoError = 2;
/// The MIB's code for each accelerator error source, from 0.
constexpr std::array kErrorCodes{2, 2, 15, 12, 4, 6, 9, 5, 5, 13, 10, 3, 8, 17, 2, 21, 25, 26, 27, 28, 29};

struct Values : ControllerAlert {
    /// Every controller is reported as this one model of the MIB.
    std::string modelCode = "27";
    std::int32_t cacheKiB = 0;
    std::optional<std::int32_t> status{};
    std::optional<std::int32_t> errorCode{};
};

constexpr auto kVariables = std::to_array<MibVariable<Values>>({
    {"zbtDaCtrlrHwLocation", "3.2.2.1.1.20", field<&Values::location>, MibIndex::Controller},
    {"zbtDaCtrlrModel", "3.2.2.1.1.2", field<&Values::modelCode>, MibIndex::Controller},
    {"ztbDaAccelCtrlrIndex", "3.2.2.2.1.1", field<&Values::controllerIndex>, MibIndex::Controller},
    {"zbtDaAccelSerialNumber", "3.2.2.2.1.11", field<&Values::cacheSerialNumber>, MibIndex::Controller},
    {"zbtDaAccelTotalMemory", "3.2.2.2.1.12", field<&Values::cacheKiB>, MibIndex::Controller},
    {"zttDaAccelStatus", "3.2.2.2.1.2", field<&Values::status>, MibIndex::Controller},
    {"zbtDaAccelErrCode", "3.2.2.2.1.5", field<&Values::errorCode>, MibIndex::Controller},
});

// Source 2 gives 15 and source 20, the last in the table, gives 29. From 21 on the result is
// kOtherError.
std::int32_t errorCodeOf(std::uint16_t source) {
    return source < kErrorCodes.size() ? kErrorCodes[source] : kOtherError;
}

std::optional<SnmpTrap> makeTrap(AcceleratorEvent event, const ControllerAlert& alert) {
    const TrapRow* row = findTrapRow(kTraps, event);
    if (!row) {
        return std::nullopt;
    }
    Values values{alert};
    // The division comes before the cast, so it is the KiB count that must fit into 32 bits. A
    // remainder is dropped: 1536 bytes give 1.
    values.cacheKiB = static_cast<std::int32_t>(alert.cacheSizeInBytes / 1024);
    if (row->status) {
        values.status = asInt(*row->status);
        // A cache that is OK reports kNoError whatever error source the alert carries.
        values.errorCode = event == AcceleratorEvent::CacheOK ? kNoError : errorCodeOf(alert.acceleratorErrorSource);
    }
    return SnmpTrap({row->trap, row->flags, alert.controllerIndex}, kVariables, values);
}

} // namespace

VorplexArrayIndication::VorplexArrayIndication(const Logger& logger, const std::string& nameSpace)
    : ControllerAlertSender(logger, nameSpace, {.indicationClass = "VKR_VorplexArrayIndication", .oidCount = 10}) {}

void VorplexArrayIndication::sendIndication(AcceleratorEvent event, const ControllerAlert& alert,
                                            const CmpiContext& context) const {
    send(asInt(event), alert, makeTrap(event, alert), context);
}

void VorplexArrayIndication::sendHeartbeat(const CmpiContext& context) const {
    send(kHeartbeatEvent, {}, std::nullopt, context);
}

} // namespace VKR
