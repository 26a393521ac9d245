/*
 * Holds the storage alerts as six constant tables, one for each indication class, all under one
 * provider name. Most events are put together from a Cause, which supplies the probable cause,
 * alert type and category, and from their own id, severity and texts. cleared() turns the same
 * Cause into the event that ends the trouble, so both carry the same alert type and category. An
 * id is unique only within its table: 1 occurs in four of them, so an event is identified by class
 * and id together.
 */
#include "EventTable.h"

#include <array>

namespace VKR {
namespace {

/// The kind of trouble that several events share.
struct Cause {
    ProbableCause code;
    const char* description;
    // The defaults suit trouble in the storage itself; only power, fans and heat differ. Fields
    // are set by position, so a Cause with another category must state the alert type too, as
    // kPower does although its type is the default.
    AlertType alertType = AlertType::Device;
    EventCategory category = EventCategory::Storage;
};

constexpr Cause kController{ProbableCause::AdapterError, "Array controller failure"};
constexpr Cause kCache{ProbableCause::EquipmentMalfunction, "Controller cache problem"};
constexpr Cause kBattery{ProbableCause::BatteryFailure, "Cache battery failure"};
// Charging is kept apart from kBattery so that event 7, a battery that is merely not full, does
// not carry the code BatteryFailure.
constexpr Cause kCharging{ProbableCause::Other, "Cache battery charging"};
constexpr Cause kVolume{ProbableCause::DiskFailure, "Failure of member drives or their paths"};
// Like kDriveState below, this is for a change that need not be a failure. A degraded logical
// drive may be rebuilding, so its event has the code Other and not DiskFailure.
constexpr Cause kVolumeState{ProbableCause::Other, "Logical drive state change"};
constexpr Cause kDrive{ProbableCause::DiskFailure, "Physical drive failure"};
constexpr Cause kDriveState{ProbableCause::Other, "Physical drive state change"};
constexpr Cause kDriveErrors{ProbableCause::ThresholdCrossed, "Physical drive error threshold crossed"};
// The code is the same as for kDriveErrors, so only the description tells wear from errors.
constexpr Cause kWear{ProbableCause::ThresholdCrossed, "Solid-state wear threshold crossed"};
constexpr Cause kCarrier{ProbableCause::ConfigurationError, "Drive carrier not authenticated"};
constexpr Cause kPower{ProbableCause::PowerProblem, "Enclosure power problem", AlertType::Device, EventCategory::Power};
constexpr Cause kFan{ProbableCause::FanFailure, "Enclosure fan failure", AlertType::Device, EventCategory::Cooling};
// The only Cause whose alert type is not Device. It shares the category Cooling with kFan.
constexpr Cause kHeat{ProbableCause::TemperatureUnacceptable, "Enclosure temperature too high",
                      AlertType::Environmental, EventCategory::Cooling};

constexpr Event event(int id, Severity severity, const Cause& cause, const char* summary, const char* description,
                      const char* action) {
    // Here the parameters are put into the order of Event's fields, which differs from the order
    // in Cause: alert type and category go before the code. otherCategory is left empty.
    return {id, severity, cause.alertType, cause.category, cause.code, cause.description, summary, description, action};
}

/// The end of that kind of trouble.
constexpr Event cleared(int id, Cause cause, const char* summary, const char* description) {
    // `cause` is a copy, so the shared constant keeps its own code and description for the events
    // that report the trouble. For example, cleared(2, kPower, ...) gives severity Information,
    // type Device and category Power, with the code PreviousAlertCleared and kNoAction as its
    // advice.
    cause.code = ProbableCause::PreviousAlertCleared;
    cause.description = "Normal operation";
    return event(id, Severity::Information, cause, summary, description, kNoAction);
}

// The ids here, 1 and 2, do not meet those of the cache's table below, which start at 6. That
// table's heartbeat is written out in full because its category is Provider, which no Cause here
// has.
constexpr std::array kControllerEvents{
    cleared(1, kController, "Array controller OK", "The array controller is operating properly again."),
    event(2, Severity::Critical, kController, "Array controller failed",
          "The array controller has failed. Its logical drives may be out of reach.",
          "Check that the controller is seated and cabled properly. If it stays failed, replace it."),
};

// The heartbeat's summary ends in a blank, because the sender appends the indication's number.
constexpr std::array kAcceleratorEvents{
    cleared(6, kBattery, "Cache battery OK", "The battery of the controller's cache is charged and working."),
    event(7, Severity::Warning, kCharging, "Cache battery not fully charged",
          "The battery of the controller's cache is not fully charged. Writes may be slower until it is.",
          "Let the battery charge. If it does not become fully charged, replace it."),
    event(8, Severity::Major, kBattery, "Cache battery failed",
          "The battery of the controller's cache has failed. The cache would not keep its data through a loss of "
          "power.",
          "Replace the battery."),
    cleared(9, kCache, "Controller cache OK", "The controller's cache is operating properly."),
    event(10, Severity::Minor, kCache, "Controller cache degraded",
          "The controller's cache is degraded, or switched off for the time being. Reads and writes may be slower.",
          "Check the cache battery. If the cache does not recover, replace the cache module."),
    event(11, Severity::Major, kCache, "Controller cache failed",
          "The controller's cache has failed and is no longer used. Reads and writes are slower.",
          "Replace the cache module."),
    Event{100, Severity::Information, AlertType::Other, EventCategory::Provider, ProbableCause::Other, "Heartbeat",
          "Storage heartbeat ", "The storage provider is running and can send alerts.", kNoAction},
};

// The ids do not rise with the severity: 2, failed, is Critical, while 3, degraded, is Major.
// Event 1 ends both, although event 3 has a Cause of its own, because cleared() replaces the code
// and description anyway.
constexpr std::array kVolumeEvents{
    cleared(1, kVolume, "Logical drive OK", "The logical drive is operating properly again."),
    event(2, Severity::Critical, kVolume, "Logical drive failed",
          "The logical drive has failed, or all paths to its drives have. Its data cannot be reached.",
          "Check the cables and the enclosure's power first. If drives have failed, replace them and restore the data "
          "from a backup."),
    event(3, Severity::Major, kVolumeState, "Logical drive degraded",
          "The logical drive works, but is degraded: it may have lost a drive or a path, or be rebuilding. "
          "DeviceOperationalStatus tells which. A further failure may lose its data.",
          "Replace any failed drive and check the cables. Pull no other drive until the logical drive is OK again."),
};

// The wear events are not numbered in the order of wear. From good to bad they are 12 (OK,
// Information), 8 (noticeable, Warning), 11 (high, Minor), 10 (severe, Major), 9 (critical, Major)
// and 6 (worn out, Critical). 9 and 10 share a severity, so only the id and the texts tell them
// apart.
constexpr std::array kDriveEvents{
    cleared(1, kDrive, "Physical drive OK", "The physical drive is operating properly again."),
    event(2, Severity::Critical, kDrive, "Physical drive failed",
          "The physical drive has failed, or all paths to it have.",
          "Check that the drive is seated and cabled properly. If it stays failed, replace it."),
    event(3, Severity::Information, kDriveState, "Physical drive rebuilding",
          "The data of the physical drive is being rebuilt.",
          "Pull no drive of its logical drives until the rebuild has ended."),
    event(4, Severity::Major, kDriveErrors, "Physical drive predicted to fail",
          "The physical drive still works, but reports that it is likely to fail soon.",
          "Make sure that its logical drives are OK and backed up, then replace the drive."),
    event(5, Severity::Minor, kDriveState, "Physical drive degraded",
          "The physical drive needs attention: it may be under a secure erase, have lost a path, be worn out or not "
          "be authenticated.",
          "Read the drive's StatusDescriptions. Let an erase finish, check the cables of a lost path, and replace a "
          "drive that is worn out or not authenticated."),
    event(6, Severity::Critical, kWear, "Solid-state drive worn out",
          "The solid-state drive has used up its write endurance and may fail at any time.", "Replace the drive now."),
    event(7, Severity::Major, kCarrier, "Physical drive not authenticated",
          "The controller could not authenticate the physical drive, so the lights on its carrier cannot be trusted.",
          "Reseat the drive when its logical drives are OK. If that does not help, replace it with a supported one."),
    event(8, Severity::Warning, kWear, "Solid-state drive wear noticeable",
          "The solid-state drive has used a noticeable part of its write endurance.",
          "Watch the drive's remaining life, and plan its replacement."),
    event(9, Severity::Major, kWear, "Solid-state drive wear critical",
          "The solid-state drive has almost none of its write endurance left.",
          "Replace the drive as soon as possible."),
    event(10, Severity::Major, kWear, "Solid-state drive wear severe",
          "The solid-state drive has little of its write endurance left.", "Replace the drive soon."),
    event(11, Severity::Minor, kWear, "Solid-state drive wear high",
          "The solid-state drive has used most of its write endurance.", "Have a replacement drive ready."),
    cleared(12, kWear, "Solid-state drive wear OK", "The wear of the solid-state drive is within its limits."),
};

// Events 1 to 3 are about power and 4 to 6 about fans. Each group has one event for the end of its
// trouble, whichever degree came before: 2 follows 1 or 3, and 4 follows 5 or 6.
constexpr std::array kEnclosureEvents{
    event(1, Severity::Minor, kPower, "Enclosure power not redundant",
          "The enclosure's power supplies are no longer redundant. If another fails, its drives go offline.",
          "Check that every power supply is fitted and has power. Replace one that has failed."),
    cleared(2, kPower, "Enclosure power OK", "The enclosure's power supplies are operating properly."),
    event(3, Severity::Major, kPower, "Enclosure power supply failed", "A power supply of the enclosure has failed.",
          "Check its power cord. If it has power, replace it."),
    cleared(4, kFan, "Enclosure fans OK", "The enclosure's fans are operating properly."),
    event(5, Severity::Minor, kFan, "Enclosure fans degraded",
          "A fan of the enclosure is not working properly. The enclosure is still cooled.", "Replace the fan."),
    event(6, Severity::Critical, kFan, "Enclosure fans failed",
          "The enclosure's cooling has failed. Its drives may overheat.", "Replace the failed fans now."),
};

// The temperature has an indication class of its own and so a table of its own. Its ids go on from
// the enclosure's, 7 after 6, so the two tables share none.
constexpr std::array kTemperatureEvents{
    cleared(7, kHeat, "Enclosure temperature OK", "The enclosure's temperature is within its limits."),
    event(8, Severity::Major, kHeat, "Enclosure temperature high", "The enclosure is warmer than it should be.",
          "Check the enclosure's fans, its air flow and the room's cooling."),
    event(9, Severity::Critical, kHeat, "Enclosure overheated",
          "The enclosure is too hot. It may switch itself off, and its drives may be damaged.",
          "Restore the cooling now, or shut the server and the enclosure down."),
};

constexpr const char* kProvider = "VKRVorplexArray";

// The arrays hold from 2 to 12 events and are therefore of different types; the span in EventTable
// lets them stand side by side. Each entry pairs a class with its events by hand, and a wrong
// pairing would compile, so check both names when adding one. A new array sends nothing out
// through storageEventTables() until it is listed here.
constexpr std::array kTables{
    EventTable{"VKR_VorplexArrayCntlrIndication", kProvider, kControllerEvents},
    EventTable{"VKR_VorplexArrayIndication", kProvider, kAcceleratorEvents},
    EventTable{"VKR_VorplexArrayStorageVolumeIndication", kProvider, kVolumeEvents},
    EventTable{"VKR_VorplexArrayDiskDriveIndication", kProvider, kDriveEvents},
    EventTable{"VKR_VorplexArrayStorageEnclosureIndication", kProvider, kEnclosureEvents},
    EventTable{"VKR_VorplexArrayStorageEnclosureTempIndication", kProvider, kTemperatureEvents},
};

} // namespace

// The spans, here and inside the tables, point at constants with static storage, so they stay
// valid for as long as the program runs.
std::span<const EventTable> storageEventTables() {
    return kTables;
}

} // namespace VKR
