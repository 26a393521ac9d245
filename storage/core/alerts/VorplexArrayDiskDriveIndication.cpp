/*
 * Sends the status and wear events of a physical drive. sendIndication() starts the alert, adds
 * the failure variables, and then decides whether the change is worth sending at all. If it is,
 * makeTrap() picks a row of kTraps by event and drive status, and combines it with the alert into
 * the values that kVariables reads. An event that fits no row is still delivered, but without a
 * trap.
 */
#include "VorplexArrayDiskDriveIndication.h"

#include "Identity.h"
#include "Properties.h"

#include <array>

namespace VKR {
namespace {

constexpr std::int32_t kStatusTrap = 3046;
constexpr std::int32_t kWearTrap = 3049;

enum class MibDriveType { Other = 1, SATA = 3, SAS = 4 };
enum class MibDriveStatus {
    Other = 1,
    OK = 2,
    Failed = 3,
    PredictiveFailure = 4,
    Erasing = 5,
    EraseDone = 6,
    EraseQueued = 7,
    WornOut = 8,
    NotAuthenticated = 9,
};
// Whether the trap carries the failure code from the alert or a plain 0.
enum class FailureCode { Zero, AsRead };

struct TrapRow {
    DriveEvent event;
    std::int32_t trap;
    TrapFlags flags;
    MibDriveStatus status;
    FailureCode failureCode = FailureCode::Zero;
    /// The row holds for this drive status alone.
    std::optional<DiskStatus> onlyFor{};
};

/// The first row that fits holds.
constexpr auto kTraps = std::to_array<TrapRow>({
    {DriveEvent::OK, kStatusTrap, TrapFlags::OK, MibDriveStatus::OK},
    {DriveEvent::Failed, kStatusTrap, TrapFlags::Failed, MibDriveStatus::Failed, FailureCode::AsRead},
    {DriveEvent::PredictiveFailure, kStatusTrap, TrapFlags::Degraded, MibDriveStatus::PredictiveFailure},
    {DriveEvent::Degraded, kStatusTrap, TrapFlags::Degraded, MibDriveStatus::EraseQueued, FailureCode::AsRead,
     DiskStatus::EraseQueued},
    {DriveEvent::Degraded, kStatusTrap, TrapFlags::Degraded, MibDriveStatus::Erasing, FailureCode::AsRead,
     DiskStatus::Erasing},
    {DriveEvent::Degraded, kStatusTrap, TrapFlags::Degraded, MibDriveStatus::EraseDone, FailureCode::AsRead,
     DiskStatus::EraseCompleted},
    {DriveEvent::Degraded, kStatusTrap, TrapFlags::OK, MibDriveStatus::OK, FailureCode::Zero,
     DiskStatus::OnePathFailed},
    {DriveEvent::Degraded, kStatusTrap, TrapFlags::Degraded, MibDriveStatus::Other, FailureCode::AsRead},
    {DriveEvent::WornOut, kWearTrap, TrapFlags::Degraded, MibDriveStatus::WornOut},
    {DriveEvent::NotAuthenticated, kStatusTrap, TrapFlags::Failed, MibDriveStatus::NotAuthenticated},
    {DriveEvent::WearNoticeable, kWearTrap, TrapFlags::Failed, MibDriveStatus::PredictiveFailure},
    {DriveEvent::WearCritical, kWearTrap, TrapFlags::Failed, MibDriveStatus::PredictiveFailure},
    {DriveEvent::WearSevere, kWearTrap, TrapFlags::Failed, MibDriveStatus::PredictiveFailure},
    {DriveEvent::WearHigh, kWearTrap, TrapFlags::Failed, MibDriveStatus::PredictiveFailure},
    {DriveEvent::WearOK, kStatusTrap, TrapFlags::OK, MibDriveStatus::OK},
});

// Extends the alert so that kVariables can read both its members and the computed ones below
// through a single type.
struct Values : DriveAlert {
    std::int32_t type = 0;
    std::int32_t sentFailureCode = 0;
    // The MIB's status from the table row, not the drive's own status, which the inherited
    // `status` holds.
    std::int32_t statusCode = 0;
    // Stays empty except for the wear trap. field() then gives a null value, so the variable is
    // left out while its place in the OID list remains.
    std::optional<std::int32_t> wearStatus{};
};

// The order here is the order of the OIDs in the indication. The controller's location is the one
// variable indexed by the controller alone; the others end with the controller's and the drive's
// index.
constexpr auto kVariables = std::to_array<MibVariable<Values>>({
    {"zbtDaCntlrHwLocation", "3.2.2.1.1.20", field<&Values::controllerLocation>, MibIndex::Controller},
    {"zbtDaPhyDrvCntlrIndex", "3.2.5.1.1.1", field<&Values::controllerIndex>},
    {"zbtDaPhyDrvIndex", "3.2.5.1.1.2", field<&Values::driveIndex>},
    {"zbtDaPhyDrvLocationString", "3.2.5.1.1.64", field<&Values::location>},
    {"zbtDaPhyDrvType", "3.2.5.1.1.60", field<&Values::type>},
    {"zbtDaPhyDrvModel", "3.2.5.1.1.3", field<&Values::model>},
    {"zbtDaPhyDrvFWRev", "3.2.5.1.1.4", field<&Values::firmwareRevision>},
    {"zbtDaPhyDrvSerialNum", "3.2.5.1.1.51", field<&Values::serialNumber>},
    {"zbtDaPhyDrvFailureCode", "3.2.5.1.1.55", field<&Values::sentFailureCode>},
    {"zbtDaPhyDrvStatus", "3.2.5.1.1.37", field<&Values::statusCode>},
    {"zbtDaPhyDrvBusNumber", "3.2.5.1.1.50", field<&Values::busNumber>},
    {"zbtDaPhyDrvSSDWearStatus", "3.2.5.1.1.73", field<&Values::wearStatus>},
});

MibDriveType driveTypeOf(DiskInterface driveInterface) {
    switch (driveInterface) {
    case DiskInterface::SATA:
        return MibDriveType::SATA;
    case DiskInterface::SAS:
        return MibDriveType::SAS;
    }
    // Reached by a number that matches neither case, as the caller casts the alert's raw value to
    // the enumeration.
    return MibDriveType::Other;
}

/// To the MIB a drive with one failed path is OK, so going from the one to the other is no news.
bool isPathChangeOnly(DriveEvent event, const DriveAlert& alert) {
    // OK to OnePathFailed counts under Degraded, and OnePathFailed back to OK under the OK event.
    // Failed to OnePathFailed does not count, so it is sent, with the MIB status OK.
    const DiskStatus previous{alert.previousStatus};
    if (event == DriveEvent::Degraded) {
        return previous == DiskStatus::OK && DiskStatus{alert.status} == DiskStatus::OnePathFailed;
    }
    return event == DriveEvent::OK && previous == DiskStatus::OnePathFailed;
}

std::optional<SnmpTrap> makeTrap(DriveEvent event, const DriveAlert& alert) {
    // A Degraded drive that is Erasing passes over the EraseQueued row and stops at the next,
    // which gives MIB status 5. One whose status no restricted row names reaches the Degraded row
    // without `onlyFor` and gets Other. That row must therefore stay behind the restricted ones.
    const auto* row = std::ranges::find_if(kTraps, [&](const TrapRow& candidate) {
        return candidate.event == event && (!candidate.onlyFor || candidate.onlyFor == DiskStatus{alert.status});
    });
    if (row == kTraps.end()) {
        return std::nullopt;
    }
    // Copies the alert into the base part; the computed members start at their defaults and are
    // filled in below.
    Values values{alert};
    values.type = asInt(driveTypeOf(DiskInterface{alert.driveInterface}));
    values.sentFailureCode = row->failureCode == FailureCode::AsRead ? alert.failureCode : 0;
    values.statusCode = asInt(row->status);
    // WornOut, for example, goes out as trap 3049 and so carries the alert's status here as well.
    if (row->trap == kWearTrap) {
        values.wearStatus = alert.status;
    }
    return SnmpTrap({row->trap, row->flags, alert.controllerIndex, alert.driveIndex}, kVariables, values);
}

} // namespace

// The 15 is the twelve entries of kVariables plus the three fixed properties, so it has to change
// along with the table.
VorplexArrayDiskDriveIndication::VorplexArrayDiskDriveIndication(const Logger& logger, const std::string& nameSpace)
    : StorageAlertSender(logger, nameSpace,
                         {.indicationClass = "VKR_VorplexArrayDiskDriveIndication", .oidCount = 15}) {}

void VorplexArrayDiskDriveIndication::sendIndication(DriveEvent event, const DriveAlert& alert,
                                                     const CmpiContext& context) const {
    // A placeholder serial number becomes empty, which makes start() leave out the text and its
    // prefix. The string is a named local because the list passed to start() holds only views of
    // its texts.
    const std::string serialNumber = isPlaceholderSerial(alert.serialNumber) ? std::string() : alert.serialNumber;
    const auto started =
        start(asInt(event), alert.element,
              {{&QNAlertIndication::setHWFirmwareVersion, alert.firmwareRevision, "Vorplex Array Physical Drive:"},
               {&QNAlertIndication::setHWLogicalLocation, alert.location},
               {&QNAlertIndication::setHWPhysicalLocation, alert.physicalLocation},
               {&QNAlertIndication::setDeviceControllerLogicalLocation, alert.controllerLocation},
               {&QNAlertIndication::setHWSerialNumber, serialNumber, "Vorplex Array Physical Disk:"},
               {&QNAlertIndication::setDeviceModel, alert.model}});
    if (!started) {
        return;
    }
    CmpiInstance indication = started->getInstance();

    logger().info("set variable properties: Description: %s Drive Interface: %d", alert.failureDescription.c_str(),
                  alert.driveInterface);
    // The interface and the last failure are sent only along with a failure description.
    if (!alert.failureDescription.empty()) {
        addVariables(indication, {{"FailureDescription", VariableType::String, alert.failureDescription},
                                  {"DriveInterface", VariableType::Uint16, std::to_string(alert.driveInterface)},
                                  {"LastFailureDescription", VariableType::String, alert.lastFailure}});
    }

    logger().info("Vorplex Array Disk Drive populating SNMP trap info");
    // Leaves before deliver(), so such a change sends nothing, not even an indication without a
    // trap.
    if (isPathChangeOnly(event, alert)) {
        return;
    }
    const std::optional<SnmpTrap> trap = makeTrap(event, alert);
    addTrap(indication, trap);
    // Only the log line depends on the trap; the indication is delivered either way.
    if (trap) {
        logger().info("Vorplex Array Disk Drive sending SNMP trap info");
    }
    deliver(context, indication);
}

} // namespace VKR
