/*
 * Runs one detection pass over a controller in two independent halves, its own data and its disk
 * lists, each guarded by a change counter. detect reads the controller data, sweeps once for
 * existing faults, compares the data and then calls runDiskPass. Each half stores its snapshot and
 * consumed count only after its comparison has returned.
 */
#include "ChangeDetection.h"

#include "ControllerComparison.h"
#include "DiskComparison.h"
#include "FirstRunSweep.h"
#include "Properties.h"

#include <type_traits>

namespace VKR {
namespace {

// Once the snapshot is stored, nothing may keep its changes from reaching the worker.
static_assert(std::is_nothrow_move_constructible_v<ControllerChanges> &&
              std::is_nothrow_move_assignable_v<ControllerChanges>);

ControllerChanges noChanges(const VorplexArrayController& controller) {
    ControllerChanges changes;
    changes.currentEnclosures = controller.getLastAllEnclosures();
    changes.currentPhysicalDisks = changes.previousPhysicalDisks = controller.getLastAllPhysicalDisks();
    changes.currentLogicalDisks = changes.previousLogicalDisks = controller.getLastLogicalDisks();
    return changes;
}

} // namespace

// Only a reference to the hardware object is kept, so that object must outlive this one too.
ChangeDetection::ChangeDetection(const Logger& logger, ControllerRef controller)
    : _logger(logger), _controller(*controller.hardware), _names(controller.number) {}

ControllerChanges ChangeDetection::detect(bool indicationsEnabled, const CmpiContext& context) {
    _logger.info("manageDynamic()");
    if (indicationsEnabled) {
        _logger.info("indications enabled");
    }

    // The fresh data is read ahead of the sweep, because it decides the paths in all alerts of this run.
    const VorplexArrayControllerData last = _controller.getLastVXData();
    const int consumedCount = _controller.getConsumedControllerDataCount();
    // The count is read before the data. Should it move in between, the older count is stored as
    // consumed, and the next run compares again instead of missing the change.
    const int count = _controller.getControllerDataCount();
    const VorplexArrayControllerData fresh = count == consumedCount ? last : _controller.getVXData();
    _names.followController(fresh);
    const DetectionRun run{_logger, context, indicationsEnabled, _names,
                           readOr(last, &VorplexArrayControllerData::getControllerSerialNumber)};

    if (_firstStatusCheck) {
        sweepFirstRun(run, _controller);
        // Cleared only after the sweep returns, so a sweep that throws is repeated on the next
        // run.
        _firstStatusCheck = false;
    }
    _logger.info("after first_status check");

    if (count != consumedCount) {
        _logger.info("Controller Data count changed: Old: %d New: %d", consumedCount, count);
        compareControllerData(run, last, fresh);
        _controller.setConsumedControllerDataCount(count);
        _controller.setLastVXData(fresh);
    }
    _logger.info("after controller check");

    // This is the copy taken at the start, so the disk alerts work from the controller data as it
    // was before this run, even when the fresh data has just been stored.
    ControllerChanges changes = runDiskPass(run, last);
    _logger.info("return manageDynamic");
    return changes;
}

ControllerChanges ChangeDetection::runDiskPass(const DetectionRun& run, const VorplexArrayControllerData& data) {
    const int consumedCount = _controller.getConsumedDiskVectorCount();
    const int count = _controller.getDiskVectorCount();
    // Any difference starts a comparison, including a count that has gone down.
    if (count == consumedCount) {
        return noChanges(_controller);
    }
    _logger.info("Disk vector count changed: Old: %d New: %d", consumedCount, count);
    ControllerChanges changes = compareDisks(run, _controller, data);
    _names.followDrives(changes.previousPhysicalDisks, changes.currentPhysicalDisks);

    // Nothing throws from here on.
    _controller.setLastAllEnclosures(changes.currentEnclosures);
    _controller.setLastAllPhysicalDisks(changes.currentPhysicalDisks);
    _controller.setLastLogicalDisks(changes.currentLogicalDisks);
    _controller.setConsumedDiskVectorCount(count);
    return changes;
}

} // namespace VKR
