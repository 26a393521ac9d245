/*
 * Turns the states of a controller, its cache, battery, drives, logical drives and enclosures into
 * alerts. Each kind of state has a table that maps a status to an event, one for the first run and
 * one for a later change, and eventOf picks from it. An empty event, or indications that are
 * switched off, ends the matter there; otherwise the alert is filled from the current readings and
 * given to the sender for its kind. The code does not compare old and new states, so callers must
 * ask for a change alert only when something has changed.
 */
#include "Alerts.h"

#include "Identity.h"
#include "Properties.h"
#include "VKRUtil.h"
#include "VorplexArrayCntlrIndication.h"
#include "VorplexArrayDiskDriveIndication.h"
#include "VorplexArrayIndication.h"
#include "VorplexArrayStorageVolumeIndication.h"

#include <array>
#include <limits>
#include <utility>

namespace VKR {
namespace {

using Data = VorplexArrayControllerData;
using Disk = VorplexArrayPhysicalDisk;

// Covers the statuses from `status` to `upTo`, both included. Without a fourth value `upTo` equals
// `status`, so the rule holds for that one status. An empty event means that the status is known
// but raises no alert in that form.
template <class Status, class Event>
struct EventRule {
    Status status;
    std::optional<Event> firstRun;
    std::optional<Event> change;
    /// Makes the rule one for a range of statuses.
    Status upTo = status;
};

// Marks a deliberate silence in the tables below.
constexpr std::nullopt_t kNone = std::nullopt;
// Closes the ranges that have no upper end, so that statuses beyond the named ones are covered
// too.
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// controllerState reads this table in the first run only, which is why the event for a change is
// empty.
constexpr auto kBoardEvents = std::to_array<EventRule<ControllerBoardStatus, ControllerEvent>>({
    {ControllerBoardStatus::Failed, ControllerEvent::Failed, kNone},
});

// The counterpart for changes: controllerState does not consult it in the first run, so the first
// events are empty.
constexpr auto kControllerEvents = std::to_array<EventRule<ControllerOperationalStatus, ControllerEvent>>({
    {ControllerOperationalStatus::OK, kNone, ControllerEvent::OK},
    {ControllerOperationalStatus::Failed, kNone, ControllerEvent::Failed},
});

// A cache that is fine at the first run is not worth an alert, but one that returns to OK later
// is. The battery, fan and temperature tables follow the same pattern.
constexpr auto kCacheEvents = std::to_array<EventRule<CacheStatus, AcceleratorEvent>>({
    {CacheStatus::OK, kNone, AcceleratorEvent::CacheOK},
    {CacheStatus::Degraded, AcceleratorEvent::CacheDegraded, AcceleratorEvent::CacheDegraded},
    {CacheStatus::Failed, AcceleratorEvent::CacheFailed, AcceleratorEvent::CacheFailed},
});

// A status that is not listed, here as in the other tables, raises nothing in either form.
constexpr auto kBatteryEvents = std::to_array<EventRule<BatteryStatus, AcceleratorEvent>>({
    {BatteryStatus::OK, kNone, AcceleratorEvent::BatteryOK},
    {BatteryStatus::Failed, AcceleratorEvent::BatteryFailed, AcceleratorEvent::BatteryFailed},
    {BatteryStatus::NotFullyCharged, AcceleratorEvent::BatteryNotFullyCharged,
     AcceleratorEvent::BatteryNotFullyCharged},
});

constexpr auto kFanEvents = std::to_array<EventRule<FanStatus, EnclosureEvent>>({
    {FanStatus::OK, kNone, EnclosureEvent::FanOK},
    {FanStatus::Degraded, EnclosureEvent::FanDegraded, EnclosureEvent::FanDegraded},
    {FanStatus::Failed, EnclosureEvent::FanFailed, EnclosureEvent::FanFailed},
});

// Missing redundancy is announced when it comes about but passed over in the first run, unlike a
// failed supply, which is announced in both.
constexpr auto kPowerSupplyEvents = std::to_array<EventRule<PowerSupplyStatus, EnclosureEvent>>({
    {PowerSupplyStatus::NotRedundant, kNone, EnclosureEvent::PowerNotRedundant},
    {PowerSupplyStatus::OK, kNone, EnclosureEvent::PowerOK},
    {PowerSupplyStatus::Failed, EnclosureEvent::PowerFailed, EnclosureEvent::PowerFailed},
});

// Has an event type of its own, because temperature alerts go through a separate sender.
constexpr auto kTemperatureEvents = std::to_array<EventRule<TempSensorStatus, TemperatureEvent>>({
    {TempSensorStatus::OK, kNone, TemperatureEvent::OK},
    {TempSensorStatus::Degraded, TemperatureEvent::Degraded, TemperatureEvent::Degraded},
    {TempSensorStatus::Failed, TemperatureEvent::Failed, TemperatureEvent::Failed},
});

// Losing all paths is announced as a failure, the same as a failed volume. Any status from
// FirstExtended upwards counts as degraded, including values that have no name here.
constexpr auto kVolumeEvents = std::to_array<EventRule<LogicalDiskStatus, VolumeEvent>>({
    {LogicalDiskStatus::OK, kNone, VolumeEvent::OK},
    {LogicalDiskStatus::Failed, VolumeEvent::Failed, VolumeEvent::Failed},
    {LogicalDiskStatus::AllPathsFailed, VolumeEvent::Failed, VolumeEvent::Failed},
    {LogicalDiskStatus::FirstExtended, VolumeEvent::Degraded, VolumeEvent::Degraded, LogicalDiskStatus{kHighest}},
});

// The order matters, because the two ranges at the end also cover NotAuthenticated, which has its
// own rule before them. That drive is announced as NotAuthenticated in the first run and as
// Degraded on a change. A status just above it matches only the last rule: silent in the first
// run, Degraded on a change. A new extended status that needs its own event has to go before the
// ranges.
constexpr auto kDriveEvents = std::to_array<EventRule<DiskStatus, DriveEvent>>({
    {DiskStatus::OK, kNone, DriveEvent::OK},
    {DiskStatus::PredictiveFailure, DriveEvent::PredictiveFailure, DriveEvent::PredictiveFailure},
    {DiskStatus::Failed, DriveEvent::Failed, DriveEvent::Failed},
    {DiskStatus::AllPathsFailed, DriveEvent::Failed, DriveEvent::Failed},
    {DiskStatus::Rebuilding, DriveEvent::Rebuilding, DriveEvent::Rebuilding},
    {DiskStatus::WornOut, DriveEvent::WornOut, DriveEvent::Degraded},
    {DiskStatus::NotAuthenticated, DriveEvent::NotAuthenticated, DriveEvent::Degraded},
    // The other extended statuses: those below the three above, then those beyond.
    {DiskStatus::FirstExtended, DriveEvent::Degraded, DriveEvent::Degraded, DiskStatus::NotAuthenticated},
    {DiskStatus::NotAuthenticated, kNone, DriveEvent::Degraded, DiskStatus{kHighest}},
});

// Unlike the other tables, this one announces OK in the first run as well, and it is Noticeable
// that stays silent then.
constexpr auto kWearEvents = std::to_array<EventRule<SSDWearStatus, DriveEvent>>({
    {SSDWearStatus::OK, DriveEvent::WearOK, DriveEvent::WearOK},
    {SSDWearStatus::Noticeable, kNone, DriveEvent::WearNoticeable},
    {SSDWearStatus::High, DriveEvent::WearHigh, DriveEvent::WearHigh},
    {SSDWearStatus::Severe, DriveEvent::WearSevere, DriveEvent::WearSevere},
    {SSDWearStatus::Critical, DriveEvent::WearCritical, DriveEvent::WearCritical},
    {SSDWearStatus::WornOut, DriveEvent::WornOut, DriveEvent::WornOut},
});

/// The first rule that covers the status holds.
template <class Status, class Event, std::size_t size>
std::optional<Event> eventOf(const std::array<EventRule<Status, Event>, size>& map, Status status, AlertForm form) {
    // The search ends at the first match even if that rule's event is empty, so a silent rule also
    // hides any later one that covers the same status. Single statuses therefore have to stand
    // before the ranges that include them.
    for (const EventRule<Status, Event>& rule : map) {
        if (status >= rule.status && status <= rule.upTo) {
            return form == AlertForm::FirstRun ? rule.firstRun : rule.change;
        }
    }
    // A status without a rule is treated like a silent one instead of as an error.
    return std::nullopt;
}

std::vector<std::uint16_t> operationalStatusOf(LogicalDiskStatus status) {
    // Tested before the switch, which lists single values and would report an extended status as
    // Unknown. The status itself follows Degraded as the second entry, so the receiver can still
    // tell the extended states apart.
    if (status >= LogicalDiskStatus::FirstExtended) {
        return {asUint16(operationalStatus::Degraded), asUint16(status)};
    }
    switch (status) {
    case LogicalDiskStatus::OK:
        return {asUint16(operationalStatus::OK)};
    case LogicalDiskStatus::Failed:
        return {asUint16(operationalStatus::Error)};
    // The general state is Error, as for a failed volume; the second entry tells that the paths
    // are the cause.
    case LogicalDiskStatus::AllPathsFailed:
        return {asUint16(operationalStatus::Error), asUint16(LogicalDiskStatus::PathFailed)};
    default:
        return {asUint16(operationalStatus::Unknown)};
    }
}

/// The enclosure box number above the bay's 16 bits. Unsigned, so that no reading can overflow it.
std::int32_t driveIndexOf(const Disk& disk) {
    // Box 2 and bay 5 give 2 * 65536 + 5 = 131077. A box number of -1 with bay 3 becomes
    // 0xFFFF0003, which turns into -65533 in the signed result. A bay above 65535 would run into
    // the box number, since the two are added.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(disk.getEnclosureBoxNumber()) << 16U) +
                                     static_cast<std::uint32_t>(disk.getBay()));
}

} // namespace

// The controller's data is taken by value and moved in, so a caller can hand over a temporary.
Alerts::Alerts(const DetectionRun& run, AlertForm form, Data data) : _run(run), _form(form), _data(std::move(data)) {}

// False tells the caller to stop, either because there is no event or because indications are off.
// Callers may dereference the event once this has returned true. The log line is written only for
// an alert that is about to be sent.
template <class Event>
bool Alerts::announce(std::optional<Event> event) const {
    if (!event || !_run.indicationsEnabled) {
        return false;
    }
    _run.logger.info("Send Indication %d", asInt(*event));
    return true;
}

std::string Alerts::controllerLocation() const {
    // Read as an optional so that a slot that cannot be read shows up as Unknown in the text: slot
    // 3 ends it with "in Slot 3", a failed reading with "in Slot Unknown". A default number would
    // look like a real slot.
    const std::optional<int> slot = tryRead(_data, &Data::getPCISlotNumber);
    return readOr(_data, &Data::getModel, "Vorplex Array") + " in Slot " + (slot ? std::to_string(*slot) : "Unknown");
}

template <class Sender, class Event>
void Alerts::raiseForController(std::optional<Event> event, const char* failureDescription) const {
    // Checked before the sender is made and the properties are read. It is the same condition as
    // in announce, whose result can therefore be ignored below.
    if (!event || !_run.indicationsEnabled) {
        return;
    }
    const Sender sender(_run.logger, kNameSpace);
    announce(event);
    // Each property is read on its own with a fallback, so one that is not available does not
    // prevent the alert. The serial number is the exception: it comes from the run, not from the
    // data.
    const ControllerAlert alert{.controllerIndex = _run.names.controllerNumber(),
                                .slot = readOr(_data, &Data::getPCISlotNumber),
                                .firmwareVersion = readOr(_data, &Data::getFWVersion),
                                .location = controllerLocation(),
                                .manufacturer = readOr(_data, &Data::getManufacturer),
                                .serialNumber = _run.controllerSerialNumber,
                                .model = readOr(_data, &Data::getModel),
                                .failureDescription = failureDescription,
                                .cacheSizeInBytes = readOr(_data, &Data::getCacheSizeInBytes),
                                .cacheSerialNumber = readOr(_data, &Data::getCacheSerialNumber),
                                .element = _run.names.controller()};
    sender.sendIndication(*event, alert, _run.context);
}

// The two forms look at different readings. The first run asks for the board status and reports
// nothing but a failure; a change asks for the operational status and reports both the failure and
// the recovery.
void Alerts::controllerState() const {
    const std::optional<ControllerEvent> event =
        _form == AlertForm::FirstRun
            ? eventOf(kBoardEvents, readOr(_data, &Data::getControllerStatus), _form)
            : eventOf(kControllerEvents, readOr(_data, &Data::getControllerOperationalStatus), _form);
    raiseForController<VorplexArrayCntlrIndication>(event, "ControllerStateChange");
}

// Cache and battery alerts share a sender and an event type, and differ in the table and the
// failure description.
void Alerts::cache() const {
    raiseForController<VorplexArrayIndication>(eventOf(kCacheEvents, readOr(_data, &Data::getCacheStatus), _form),
                                               "ControllerCacheStateChange");
}

// The failure description is the same in both forms, so the event is what tells a first finding
// from a recovery.
void Alerts::battery() const {
    raiseForController<VorplexArrayIndication>(eventOf(kBatteryEvents, readOr(_data, &Data::getBatteryStatus), _form),
                                               "ControllerBatteryStateChange");
}

// The current state supplies the event and the values, while the last one supplies the element's
// name and, for a change, the previous status. Nothing here checks that the two differ: a change
// alert for an OK volume that was OK before would be sent too.
void Alerts::logicalDrive(const VorplexArrayLogicalDisk& last, const VorplexArrayLogicalDisk& current) const {
    if (!_run.indicationsEnabled) {
        return;
    }
    const VorplexArrayStorageVolumeIndication sender(_run.logger, kNameSpace);
    const std::optional<VolumeEvent> event = eventOf(kVolumeEvents, current.getStatus(), _form);
    if (!announce(event)) {
        return;
    }
    const bool isChange = _form == AlertForm::Change;
    // There is no earlier state to report in the first run, so the previous status is an empty
    // list then and the failure description is a different one.
    const VolumeAlert alert{.location = getLogicalDriveCaption(current),
                            .controllerIndex = _run.names.controllerNumber(),
                            .volumeNumber = current.getLogicalVolumeNumber(),
                            .status = current.getStatus(),
                            .previousOperationalStatus =
                                isChange ? operationalStatusOf(last.getStatus()) : std::vector<std::uint16_t>(),
                            .currentOperationalStatus = operationalStatusOf(current.getStatus()),
                            .failureDescription = isChange ? "StorageVolumeStateChange" : "LogicalVolumeStateChange",
                            .element = _run.names.volume(last)};
    sender.sendIndication(*event, alert, _run.context);
}

// The member pointer selects the reading, which lets drive status and wear share this code. It is
// applied to both drives, so the previous and the current value are of the same kind. The map has
// to be a table for that same Status type, or eventOf does not compile.
template <class Status, class Map>
void Alerts::raiseForDrive(const Disk& last, const Disk& current, Status (Disk::*getStatus)() const, const Map& map,
                           const char* failureDescription) const {
    if (!_run.indicationsEnabled) {
        return;
    }
    const VorplexArrayDiskDriveIndication sender(_run.logger, kNameSpace);
    const Status status = (current.*getStatus)();
    const std::optional<DriveEvent> event = eventOf(map, status, _form);
    if (!announce(event)) {
        return;
    }
    // In the first run DiskStatus::OK stands in for the previous status, for wear alerts as well.
    // The bay is given twice, within the location text and alone as the physical location, and the
    // box number serves both as the bus number and as the upper part of the drive index.
    const DriveAlert alert{
        .previousStatus = _form == AlertForm::Change ? asUint16((last.*getStatus)()) : asUint16(DiskStatus::OK),
        .status = asUint16(status),
        .firmwareRevision = current.getFirmWareRevision(),
        .location = "Physical Volume " + pathsToUserStr(current.getLastAllPhysicalPaths(), current.getBay()),
        .physicalLocation = std::to_string(current.getBay()),
        .controllerLocation = controllerLocation(),
        .serialNumber = current.getSerialNumber(),
        .model = current.getModel(),
        .controllerIndex = _run.names.controllerNumber(),
        .driveIndex = driveIndexOf(current),
        .driveInterface = asUint16(current.getInterface()),
        .failureCode = asUint16(current.getLastFailureReason()),
        .busNumber = current.getEnclosureBoxNumber(),
        .lastFailure = Disk::diskLastFailureReasonToStr(current.getLastFailureReason()),
        .failureDescription = failureDescription,
        .element = _run.names.drive(last)};
    sender.sendIndication(*event, alert, _run.context);
}

// Uses one failure description for both forms, in contrast to driveWear.
void Alerts::driveStatus(const Disk& last, const Disk& current) const {
    raiseForDrive(last, current, &Disk::getStatus, kDriveEvents, "DiskDriveStatusChange");
}

// The failure description depends on the form here, so that a finding of the first run can be told
// from a change in wear.
void Alerts::driveWear(const Disk& last, const Disk& current) const {
    raiseForDrive(last, current, &Disk::getSSDWearStatus, kWearEvents,
                  _form == AlertForm::Change ? "DiskDriveSSDStatusChange" : "DiskDriveSSDWearOutStatusChange");
}

// Both senders are made once here and reused by the checks of this enclosure, instead of one for
// each alert.
Alerts::Enclosure::Enclosure(const Alerts& alerts, const VorplexArrayEnclosure& last,
                             const VorplexArrayEnclosure& current)
    : _alerts(alerts), _last(last), _current(current), _sender(alerts._run.logger, kNameSpace),
      _temperatureSender(alerts._run.logger, kNameSpace) {}

// The sender is a parameter because temperature events need a different one from fan and power
// supply events; the alert's contents are the same for all three.
template <class Sender, class Event>
void Alerts::Enclosure::raise(const Sender& sender, std::optional<Event> event) const {
    if (!_alerts.announce(event)) {
        return;
    }
    const DetectionRun& run = _alerts._run;
    // An enclosure has no bay, so kNoBay is passed where a drive would give its own. The values
    // come from the current reading, but the element is named after the last one, as for drives
    // and volumes.
    const EnclosureAlert alert{.location = pathsToUserStr(_current.getLastAllPhysicalPaths(), kNoBay),
                               .controllerLocation = _alerts.controllerLocation(),
                               .serialNumber = _current.getSerialNumber(),
                               .model = _current.getModel(),
                               .vendor = _current.getManufacturer(),
                               .controllerIndex = run.names.controllerNumber(),
                               .enclosureBoxNumber = _current.getEnclosureBoxNumber(),
                               .element = run.names.enclosureProcessor(_last)};
    sender.sendIndication(*event, alert, run.context);
}

// The three checks are independent: each looks at one reading, so an enclosure with a failed fan
// and a failed power supply yields two alerts.
void Alerts::Enclosure::fan() const {
    raise(_sender, eventOf(kFanEvents, _current.getFanStatus(), _alerts._form));
}

void Alerts::Enclosure::powerSupply() const {
    raise(_sender, eventOf(kPowerSupplyEvents, _current.getPowerSupplyStatus(), _alerts._form));
}

// Goes through the temperature sender, which accepts this table's event type.
void Alerts::Enclosure::temperature() const {
    raise(_temperatureSender, eventOf(kTemperatureEvents, _current.getTempSensorStatus(), _alerts._form));
}

} // namespace VKR
