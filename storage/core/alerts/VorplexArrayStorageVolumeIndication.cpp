/*
 * Builds and delivers the indication for a logical drive event. Unlike the cache and enclosure
 * senders, it assembles the instance itself: it starts the indication, adds the failure text and
 * the operational status lists, then the trap, and delivers last. The trap's status comes from the
 * event's row or, for a degraded volume, from the drive's extended status.
 */
#include "VorplexArrayStorageVolumeIndication.h"

#include "Properties.h"

#include <array>

namespace VKR {
namespace {

constexpr std::int32_t kVolumeTrap = 3034;

enum class MibVolumeStatus { Other = 1, OK = 2, Failed = 3 };

struct TrapRow {
    VolumeEvent event;
    TrapFlags flags;
    /// Without one, the extended status decides.
    std::optional<MibVolumeStatus> status;
};

constexpr auto kTraps = std::to_array<TrapRow>({
    {VolumeEvent::OK, TrapFlags::OK, MibVolumeStatus::OK},
    {VolumeEvent::Failed, TrapFlags::Failed, MibVolumeStatus::Failed},
    {VolumeEvent::Degraded, TrapFlags::Degraded, std::nullopt},
});

/// The MIB's code for each extended status, from the first.
constexpr std::array kExtendedStatusCodes{9, 12, 10, 11, 5, 4, 13, 14, 6, 7, 8, 16, 1, 15};

struct Values : VolumeAlert {
    std::int32_t volumeIndex;
    std::int32_t statusCode;
};

constexpr auto kVariables = std::to_array<MibVariable<Values>>({
    {"zbtDaCtrlrHwLocation", "3.2.2.1.1.20", field<&Values::location>, MibIndex::Controller},
    {"zbtDaLogDrvCtlrIndex", "3.2.3.1.1.1", field<&Values::controllerIndex>},
    {"ztbDaLogDrvIndex", "3.2.3.1.1.2", field<&Values::volumeIndex>},
    {"zbtDaLogDrvStatus", "3.2.3.1.1.4", field<&Values::statusCode>},
});

// FirstExtended gives 9 and the status two above it gives 10. The table has 14 codes, so a status
// 14 or more above the first gives Other, which is 1.
std::int32_t extendedStatusCode(LogicalDiskStatus status) {
    // A status below the first wraps round, and so lies past the table too.
    const auto position = static_cast<std::size_t>(status) - static_cast<std::size_t>(LogicalDiskStatus::FirstExtended);
    return position < kExtendedStatusCodes.size() ? kExtendedStatusCodes[position] : asInt(MibVolumeStatus::Other);
}

std::optional<SnmpTrap> makeTrap(VolumeEvent event, const VolumeAlert& alert) {
    const TrapRow* row = findTrapRow(kTraps, event);
    if (!row) {
        return std::nullopt;
    }
    // The alert counts volumes from 0 and the MIB value from 1, so volume 0 is sent as index 1.
    // The same index goes into the trap's header and its variables.
    const Values values{alert, static_cast<std::int32_t>(alert.volumeNumber + 1),
                        row->status ? asInt(*row->status) : extendedStatusCode(alert.status)};
    return SnmpTrap({kVolumeTrap, row->flags, alert.controllerIndex, values.volumeIndex}, kVariables, values);
}

// An empty list leaves the property out, rather than adding an empty array. A volume with no
// earlier status to compare with thus has no DeviceOperationalStatusPrevious.
void addStatusList(CmpiInstance& indication, const char* name, const std::vector<std::uint16_t>& statuses) {
    if (!statuses.empty()) {
        indication.addProperty(name, makeCmpiArray(statuses));
    }
}

} // namespace

VorplexArrayStorageVolumeIndication::VorplexArrayStorageVolumeIndication(const Logger& logger,
                                                                         const std::string& nameSpace)
    : StorageAlertSender(logger, nameSpace,
                         {.indicationClass = "VKR_VorplexArrayStorageVolumeIndication",
                          .oidCount = 7,
                          .openingLogLine = "Creating VorplexArray Indication Storage Volume DB",
                          .sendLogLine = "Send Vorplex Array Storage Volume indication"}) {}

void VorplexArrayStorageVolumeIndication::sendIndication(VolumeEvent event, const VolumeAlert& alert,
                                                         const CmpiContext& context) const {
    // An empty result ends the call here: no trap is built and nothing is delivered.
    auto started = start(asInt(event), alert.element, {});
    if (!started) {
        return;
    }
    started->setHWLogicalLocation(alert.location);
    CmpiInstance indication = started->getInstance();

    logger().info("set variable names: %s", alert.failureDescription.c_str());
    if (!alert.failureDescription.empty()) {
        addVariables(indication, {{"FailureDescription", VariableType::String, alert.failureDescription}});
    }
    addStatusList(indication, "DeviceOperationalStatus", alert.currentOperationalStatus);
    addStatusList(indication, "DeviceOperationalStatusPrevious", alert.previousOperationalStatus);

    logger().info("Vorplex Array Storage Volume - populating SNMP trap info");
    const std::optional<SnmpTrap> trap = makeTrap(event, alert);
    // This is called with or without a trap; only the log line below depends on there being one.
    addTrap(indication, trap);
    if (trap) {
        logger().info("Vorplex Array Storage Volume sending SNMP trap info");
    }
    // Delivery comes last because the properties and the trap must already be on the instance.
    deliver(context, indication);
}

} // namespace VKR
