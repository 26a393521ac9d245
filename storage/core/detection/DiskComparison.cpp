/*
 * Compares the enclosures, physical disks and logical disks of a controller with its last lists,
 * logs the differences and raises alerts for changed states. compareDisks runs the three
 * comparisons in turn, and all of them fill one ControllerChanges. Each takes the current list,
 * prepares its records for storage, sorts out what is new or removed, and then reports changed
 * elements one by one. The controller is only read here; the caller stores the new lists
 * afterwards.
 */
#include "DiskComparison.h"

#include "ChangeLog.h"

#include <utility>
#include <vector>

namespace VKR {
namespace {

using Disk = VorplexArrayPhysicalDisk;
using Enclosure = VorplexArrayEnclosure;
using LogicalDisk = VorplexArrayLogicalDisk;

// Writes each element's present paths into its last paths. The current list becomes the next
// snapshot, so every record must carry the paths it had when it was taken.
template <class Element>
ElementList<Element> withLastPaths(ElementList<Element> elements) {
    elements.modifyEach([](Element& element) { element.setLastAllPhysicalPaths(element.getPaths()); });
    return elements;
}

// Reads the stored paths and not the present ones. For the current record the two are equal,
// because withLastPaths has run, so the log shows the old paths against the new. Being callable on
// the record, it is invoked directly by ChangeLog and serves enclosures and disks alike.
std::string lastPathsText(const LastPhysicalPaths& element) {
    return pathsToUserStr(element.getLastAllPhysicalPaths(), kNoBay);
}

/// The elements that changed in that way.
template <class Element, class Change>
ElementList<Element> selectChanged(const ElementList<Element>& last, const ElementList<Element>& current, Change bit) {
    std::vector<Element> selected;
    for (const Element& element : current) {
        unsigned index = 0;
        const ChangeMask<Change> mask = element.compare(last, index);
        if (mask.isChange() && mask.has(bit)) {
            selected.push_back(element);
        }
    }
    return ElementList<Element>(std::move(selected));
}

// Keeps a reference to the run, so it must not outlive it. The one Alerts object is shared by all
// three comparisons.
class DiskComparison {
public:
    DiskComparison(const DetectionRun& run, const VorplexArrayControllerData& data)
        : _run(run), _alerts(run, AlertForm::Change, data) {}

    void compareEnclosures(const VorplexArrayController& controller, ControllerChanges& changes) const {
        // This refers to the controller's stored list, which must stay untouched until the
        // comparison is over.
        const EnclosureList& last = controller.getLastAllEnclosures();
        const EnclosureList current = withLastPaths(controller.getAllEnclosures());
        changes.currentEnclosures = current;
        changes.newEnclosures = findNewVXEnclosures(last, current);
        changes.removedEnclosures = findRemovedVXEnclosures(last, current);
        changes.pathChangeEnclosures = selectChanged(last, current, EnclosureChange::Paths);

        // Removed elements are logged first, then added ones, then changes. Being new or removed
        // only produces a log line and a list entry here; alerts come from reportIfChanged alone.
        logEach("Removed Enclosure ", changes.removedEnclosures);
        logEach("Added Enclosure", changes.newEnclosures);
        for (const Enclosure& enclosure : current) {
            reportIfChanged("Changed Enclosure ", last, enclosure);
        }
        _run.logger.info("after enclosure check");
    }

    void compareDrives(const VorplexArrayController& controller, ControllerChanges& changes) const {
        const PhysicalDiskList& last = controller.getLastAllPhysicalDisks();
        const PhysicalDiskList current = withLastPaths(controller.getAllPhysicalDisks());
        // A copy is needed because the caller later replaces the stored list, while the worker
        // still gets the drives as they were before the pass.
        changes.previousPhysicalDisks = last;
        changes.currentPhysicalDisks = current;
        findNewVXPhysicalDisks(last, current, changes.newPhysicalDisks);
        findRemovedVXPhysicalDisks(last, current, changes.removedPhysicalDisks);
        changes.configChangedPhysicalDisks = selectChanged(last, current, DiskChange::Configuration);
        changes.spareStateChangePhysicalDisks = selectChanged(last, current, DiskChange::ActiveSpare);
        changes.pathChangePhysicalDisks = selectChanged(last, current, DiskChange::Paths);

        logEach("Removed Physical Disk", changes.removedPhysicalDisks);
        logEach("Added Physical Disk", changes.newPhysicalDisks);
        for (const Disk& disk : current) {
            reportIfChanged("Changed Physical Disk", last, disk);
        }
        _run.logger.info("after physical disk check");
    }

    /// After compareDrives, whose drives are the members.
    void compareLogicalDrives(const VorplexArrayController& controller, ControllerChanges& changes) const {
        const LogicalDiskList& last = controller.getLastLogicalDisks();
        LogicalDiskList current = controller.getAllLogicalDisks();
        // The members are looked up in the drives of this same pass. This must come before the
        // list is copied into the changes, or the stored logical disks would lack their members.
        current.modifyEach([&](LogicalDisk& logicalDisk) {
            logicalDisk.setLastAllPhysicalDisks(logicalDisk.logicalToAllPhysicals(changes.currentPhysicalDisks));
        });
        changes.previousLogicalDisks = last;
        changes.currentLogicalDisks = current;
        changes.newLogicalDisks = findNewVXLogicalDisks(last, current);
        changes.removedLogicalDisks = findRemovedVXLogicalDisks(last, current);

        logEach("Removed Logical Disk", changes.removedLogicalDisks);
        logEach("Added Logical Disk", changes.newLogicalDisks);
        for (std::size_t i = 0; i < current.size(); ++i) {
            // The position counts from 0 in the current list, so it can name another logical disk
            // after one has been removed.
            logMemberCount("start", current, i);
            reportIfChanged("Changed Logical Disk", last, current[i]);
        }
        for (std::size_t i = 0; i < current.size(); ++i) {
            logMemberCount("end", current, i);
        }
    }

private:
    template <class Element>
    void logElement(const char* what, const Element& element) const {
        _run.logger.info("VX %s %s: %s", _run.controllerSerialNumber.c_str(), what, element.getSerialNumber().c_str());
    }

    template <class Element>
    void logEach(const char* what, const ElementList<Element>& elements) const {
        for (const Element& element : elements) {
            logElement(what, element);
        }
    }

    void logMemberCount(const char* when, const LogicalDiskList& logicalDisks, std::size_t position) const {
        _run.logger.info("VX %s Logical Disk %zu last physicals %s: %zu", _run.controllerSerialNumber.c_str(), position,
                         when, logicalDisks[position].getLastAllPhysicalDisks().size());
    }

    // Compares one element with the whole last list. The index that compare sets is used only
    // after a change is found, to fetch the earlier record. The element's type then selects the
    // matching report overload.
    template <class Element>
    void reportIfChanged(const char* what, const ElementList<Element>& last, const Element& element) const {
        unsigned index = 0;
        const auto mask = element.compare(last, index);
        if (mask.isChange()) {
            logElement(what, element);
            report(last[index], element, mask);
        }
    }

    void report(const Enclosure& last, const Enclosure& current, ChangeMask<EnclosureChange> mask) const {
        using Change = EnclosureChange;
        // Built once for this pair of records and shared by the fan, power supply and temperature
        // alerts. The three checks are independent, so one enclosure can raise up to three alerts
        // in a pass.
        const Alerts::Enclosure alerts(_alerts, last, current);
        const ChangeLog log(_run.logger, "VX Enclosure", last, current, mask);
        log.note(Change::BoxNumber, "Box", &Enclosure::getBoxNumber);
        log.note(Change::EnclosureBoxNumber, "Box Index", &Enclosure::getEnclosureBoxNumber);
        log.note(Change::Paths, "Path", lastPathsText);
        if (log.note(Change::FanStatus, "Fan Status", &Enclosure::getFanStatus, Enclosure::FanStatusToStr)) {
            alerts.fan();
        }
        if (log.note(Change::PowerSupplyStatus, "Power Supply Status", &Enclosure::getPowerSupplyStatus,
                     Enclosure::PowerSupplyStatusToStr)) {
            alerts.powerSupply();
        }
        if (log.note(Change::TempSensorStatus, "Temp Sensor Status", &Enclosure::getTempSensorStatus,
                     Enclosure::TempSensorStatusToStr)) {
            alerts.temperature();
        }
    }

    void report(const Disk& last, const Disk& current, ChangeMask<DiskChange> mask) const {
        using Change = DiskChange;
        const ChangeLog log(_run.logger, "VX Physical Disk", last, current, mask);
        log.note(Change::Box, "Box", &Disk::getBox);
        log.note(Change::Bay, "Bay", &Disk::getBay);
        log.note(Change::Paths, "Path", lastPathsText);
        // Status and wear have separate bits, so a drive that changes in both raises two alerts.
        // The other readings are only logged, although configuration, spare and path changes also
        // reach the caller through their own lists.
        if (log.note(Change::Status, "Status", &Disk::getStatus, Disk::diskStatusToStr)) {
            _alerts.driveStatus(last, current);
        }
        if (log.note(Change::SSDWearStatus, "SSD Status", &Disk::getSSDWearStatus, Disk::SSDWearStatusToStr)) {
            _alerts.driveWear(last, current);
        }
        log.note(Change::Configuration, "Config", &Disk::getConfiguration);
        log.note(Change::HasMNPData, "Has MNP", &Disk::hasMNPData);
        log.note(Change::RemainingBlocks, "Remaining Blocks", &Disk::getRemainingBlocks);
        log.note(Change::ActiveSpare, "Active Spare", &Disk::getIsActiveSpare);
    }

    void report(const LogicalDisk& last, const LogicalDisk& current, ChangeMask<LogicalDiskChange> mask) const {
        using Change = LogicalDiskChange;
        const ChangeLog log(_run.logger, "VX Logical Disk", last, current, mask);
        log.note(Change::TotalBlocks, "Total Blocks", &LogicalDisk::getTotalBlocks);
        log.note(Change::DriveLabel, "Drive Label", &LogicalDisk::getDriveLabel);
        log.note(Change::Tolerance, "Tolerance", &LogicalDisk::getTolerance, LogicalDisk::toleranceToStr);
        // Only a status change raises an alert. A new size, label or tolerance is just logged.
        if (log.note(Change::Status, "Status", &LogicalDisk::getStatus, LogicalDisk::statusToStr)) {
            _alerts.logicalDrive(last, current);
        }
    }

    const DetectionRun& _run;
    Alerts _alerts;
};

} // namespace

ControllerChanges compareDisks(const DetectionRun& run, const VorplexArrayController& controller,
                               const VorplexArrayControllerData& data) {
    const DiskComparison comparison(run, data);
    // The changes are built in a local object, so an exception from any comparison discards them
    // all and leaves the controller's last lists as they were.
    ControllerChanges changes;
    comparison.compareEnclosures(controller, changes);
    // The drives must come before the logical drives, which read currentPhysicalDisks. With the
    // order reversed, that list would still be empty and no members would be found.
    comparison.compareDrives(controller, changes);
    comparison.compareLogicalDrives(controller, changes);
    return changes;
}

} // namespace VKR
