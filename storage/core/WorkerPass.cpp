/*
 * Runs one pass of the worker over the controllers of the collection. For each controller it
 * detects what changed, works out the removals and additions, and adds them to one common set of
 * pending changes. That set is committed once after the last controller, and then the statuses and
 * the views are updated on the new state of the collection. Exceptions of single steps are caught
 * on the way: the first is kept for the caller and later ones are logged.
 */
#include "WorkerPass.h"

#include "ControllerPass.h"
#include "VKR_VXArrayController.h"
#include "VKR_VXStorageSpecificCollection.h"
#include "Views.h"

namespace VKR {
namespace {

/// The part of a controller's last snapshot that decides which instances it has.
class DiskSnapshot {
public:
    // Takes copies of the lists, so that what the detection later stores as the last state does
    // not alter them.
    explicit DiskSnapshot(VorplexArrayController& hardware)
        : _hardware(hardware), _enclosures(hardware.getLastAllEnclosures()), _disks(hardware.getLastAllPhysicalDisks()),
          _logicalDisks(hardware.getLastLogicalDisks()), _consumedCount(hardware.getConsumedDiskVectorCount()) {}

    // The lists and the count go back together, so that the controller's last state is again the
    // one from before the detection.
    void restore() const {
        _hardware.setLastAllEnclosures(_enclosures);
        _hardware.setLastAllPhysicalDisks(_disks);
        _hardware.setLastLogicalDisks(_logicalDisks);
        _hardware.setConsumedDiskVectorCount(_consumedCount);
    }

private:
    VorplexArrayController& _hardware;
    EnclosureList _enclosures;
    PhysicalDiskList _disks;
    LogicalDiskList _logicalDisks;
    int _consumedCount;
};

// Also runs after a detection that failed, and then logs the sizes of the lists as that left them.
void logChanges(const Logger& logger, const ControllerChanges& changes) {
    const auto count = [&](const char* what, const auto& list) { logger.info("number of %s %zu:", what, list.size()); };
    logger.info("returned from manage dynamic");
    count("current enclosures", changes.currentEnclosures);
    count("new enclosures", changes.newEnclosures);
    count("removed enclosures", changes.removedEnclosures);
    count("path change enclosures", changes.pathChangeEnclosures);
    count("current logical disks", changes.currentLogicalDisks);
    count("new logical disks", changes.newLogicalDisks);
    count("removed logical disks", changes.removedLogicalDisks);
    count("current physical disks", changes.currentPhysicalDisks);
    count("new physical disks", changes.newPhysicalDisks);
    count("removed physical disks", changes.removedPhysicalDisks);
    count("config changed physical disks", changes.configChangedPhysicalDisks);
    count("spare state change physical disks", changes.spareStateChangePhysicalDisks);
    count("path change physical disks", changes.pathChangePhysicalDisks);
}

// Good for one run: the result is moved out at the end and the pending changes are used up by the
// commit.
class WorkerPass {
public:
    WorkerPass(const Logger& logger, CmpiManagedInstanceCollection& collection, bool indicationsEnabled)
        : _logger(logger), _collection(collection), _indicationsEnabled(indicationsEnabled), _pending(logger) {}

    PassResult run(const CmpiContext& context) {
        for (VKR_VXArrayController* controller : _collection.instancesOf<VKR_VXArrayController>()) {
            attempt([&] { handleController(*controller, context); });
        }
        // Committed after the loop, since each controller's step searches the collection and keeps
        // pointers into it. Statuses and views come afterwards so that they no longer meet the
        // removed instances and do meet the new ones.
        _pending.commit(_logger, _collection);
        updateStatuses();
        _updateViewClassInstances();

        for (const auto* group : _collection.instancesOf<VKR_VXStorageSpecificCollection>()) {
            // Taken after updateStatuses, so it carries this pass's status. With several groups
            // the last one would win; with none the optional stays empty.
            _result.consolidatedStatus = group->getInstance();
        }
        // A member is not moved on return by itself, hence the explicit move.
        return std::move(_result);
    }

private:
    /// Lets the pass go on after a failure, so that one bad controller does not hide what happens on the others.
    template <class Step>
    void attempt(Step step) {
        try {
            step();
        } catch (...) {
            // If the first and the third of three controllers fail, the first exception is kept
            // for the caller, the third controller's is logged, and the second controller is
            // handled as usual.
            if (_result.failure) {
                _logger.error("further failure in this pass: %s", CmpiWrap::currentExceptionStatus().str().c_str());
            } else {
                _result.failure = std::current_exception();
            }
        }
    }

    void handleController(VKR_VXArrayController& controller, const CmpiContext& context) {
        _logger.info("handling controller");
        // The pass object belongs to this controller alone and gathers its model, changes and
        // pending work, so giving up on it leaves nothing behind for the others.
        ControllerPass pass(_logger, _collection, {controller.getControllerNumber(), &controller.getController()});
        pass.model.storagePool = &pass.only<VKR_VXStoragePool>();
        _logger.info("found storage pool");

        // Has to be taken before manageDynamic, which replaces the controller's last state with
        // what it finds.
        const DiskSnapshot before(controller.getController());
        // When this fails the lists stay empty and the snapshot keeps its elements, so the steps find nothing to do.
        attempt([&] { controller.manageDynamic(_indicationsEnabled, context, pass.changes); });
        logChanges(_logger, pass.changes);
        // These steps share the pass: they read the changes that were just detected and add to its
        // pending work. They stand or fall together, as a half-finished set of removals and
        // additions must not be committed.
        try {
            loadMembership(pass);
            reconcileElements(pass);
            followPathChanges(pass);
            followMembership(pass);
        } catch (...) {
            // None of it will be committed, so the next pass must find the change again, even if it repeats an alert.
            before.restore();
            throw;
        }
        // Reached only when all the steps have succeeded. After an exception this controller's
        // pending work is dropped with the pass, while that of the controllers before it stays.
        _pending.takeFrom(pass.pending);
    }

    void updateStatuses() {
        _logger.info("starting array system manage dynamic");
        // The list is kept because the groups below are given the same array systems once these
        // have been updated.
        const std::vector<VKR_VXArraySystem*> arraySystems = _collection.instancesOf<VKR_VXArraySystem>();
        for (VKR_VXArraySystem* arraySystem : arraySystems) {
            // Each array system has its own attempt, so a failure in one does not stop the update
            // of the next.
            attempt([&] { arraySystem->manageDynamic(_indicationsEnabled); });
        }
        for (auto* group : _collection.instancesOf<VKR_VXStorageSpecificCollection>()) {
            // Runs after the array systems, so whatever a group draws from them is of this pass,
            // except where an update has failed.
            group->manageDynamic(_indicationsEnabled, arraySystems);
        }
        for (auto* set : _collection.instancesOf<VKR_VXStorageRedundancySet>()) {
            set->manageDynamic(_indicationsEnabled);
        }
    }

    void _updateViewClassInstances() {
        _logger.info("::_updateViewClassInstances");
        for (QNVC_VXController* view : _collection.instancesOf<QNVC_VXController>()) {
            // A rescan replaces volume and extent views in the collection but leaves the
            // controller views that this loop walks through. One that fails is tried again in the
            // next pass.
            attempt([&] { rescanViews(_logger, *view, _collection); });
        }
    }

    const Logger& _logger;
    CmpiManagedInstanceCollection& _collection;
    bool _indicationsEnabled;
    PendingChanges _pending;
    PassResult _result;
};

} // namespace

PassResult runWorkerPass(const Logger& logger, InternalVorplexArrayControllerMRA* library,
                         CmpiManagedInstanceCollection& collection, bool indicationsEnabled,
                         const CmpiContext& context) {
    // Lives until the function returns, so the library is held for the whole pass, commit and
    // views included. Without a library there is nothing to hold, and the pass still runs on what
    // the collection contains.
    std::optional<InternalVorplexArrayControllerMRA::Hold> hold;
    if (library) {
        hold.emplace(*library);
    }
    return WorkerPass(logger, collection, indicationsEnabled).run(context);
}

} // namespace VKR
