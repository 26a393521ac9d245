// Which event each state of the hardware raises, and what its sender is told.
#pragma once

#include "ElementNames.h"
#include "VorplexArrayStorageEnclosureIndication.h"
#include "VorplexArrayStorageEnclosureTempIndication.h"

namespace VKR {

/// Whether an alert reports a state that the provider found at its start, or a change.
enum class AlertForm { FirstRun, Change };

/// What the steps of one run of the change detection share.
struct DetectionRun {
    const Logger& logger;
    const CmpiContext& context;
    bool indicationsEnabled;
    const ElementNames& names;
    /// That of the last snapshot, as it was when the run began.
    std::string controllerSerialNumber;
};

/// The alerts of one controller, in one form. None is raised while indications are disabled, nor for a state without
/// an event. Where there is no change, `last` and `current` are the same record.
class Alerts {
public:
    class Enclosure;

    /// The texts about the controller come from `data`.
    Alerts(const DetectionRun& run, AlertForm form, VorplexArrayControllerData data);

    void controllerState() const;
    void cache() const;
    void battery() const;
    void logicalDrive(const VorplexArrayLogicalDisk& last, const VorplexArrayLogicalDisk& current) const;
    void driveStatus(const VorplexArrayPhysicalDisk& last, const VorplexArrayPhysicalDisk& current) const;
    void driveWear(const VorplexArrayPhysicalDisk& last, const VorplexArrayPhysicalDisk& current) const;

private:
    template <class Sender, class Event>
    void raiseForController(std::optional<Event> event, const char* failureDescription) const;
    template <class Status, class Map>
    void raiseForDrive(const VorplexArrayPhysicalDisk& last, const VorplexArrayPhysicalDisk& current,
                       Status (VorplexArrayPhysicalDisk::*getStatus)() const, const Map& map,
                       const char* failureDescription) const;
    /// Whether there is an event to send. If so, logs that.
    template <class Event>
    bool announce(std::optional<Event> event) const;
    std::string controllerLocation() const;

    const DetectionRun& _run;
    AlertForm _form;
    VorplexArrayControllerData _data;
};

/// The three alerts of one enclosure, which share their senders.
class Alerts::Enclosure {
public:
    Enclosure(const Alerts& alerts, const VorplexArrayEnclosure& last, const VorplexArrayEnclosure& current);

    void fan() const;
    void powerSupply() const;
    void temperature() const;

private:
    template <class Sender, class Event>
    void raise(const Sender& sender, std::optional<Event> event) const;

    const Alerts& _alerts;
    const VorplexArrayEnclosure& _last;
    const VorplexArrayEnclosure& _current;
    VorplexArrayStorageEnclosureIndication _sender;
    VorplexArrayStorageEnclosureTempIndication _temperatureSender;
};

} // namespace VKR
