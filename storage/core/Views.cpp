/*
 * Makes the view instances of a controller and swaps its volume and extent views when a rescan is
 * due. New views are gathered outside the collection and handed over when all of them exist, both
 * at the start and on a rescan. The views of the controller, its firmware and its battery are made
 * once and are not touched by a rescan.
 */
#include "Views.h"

#include "Matching.h"
#include "NewInstances.h"
#include "Properties.h"
#include "QNVC_VXBattery.h"
#include "QNVC_VXControllerFirmware.h"
#include "QNVC_VXStorageExtent.h"
#include "QNVC_VXStorageVolume.h"

namespace VKR {
namespace {

/// These views find their element by its position in the controller's current list.
NewInstances makeElementViews(const Logger& logger, ControllerRef controller) {
    // Nothing reaches the collection until the caller hands these over, so an exception in the
    // middle leaves it as it was.
    NewInstances views(logger, kViewNameSpace);
    const std::size_t volumes = controller.hardware->getAllLogicalDisks().size();
    for (unsigned index = 0; index < volumes; ++index) {
        views.make<QNVC_VXStorageVolume>(controller, index);
    }
    const std::size_t extents = controller.hardware->getAllPhysicalDisks().size();
    for (unsigned index = 0; index < extents; ++index) {
        views.make<QNVC_VXStorageExtent>(controller, index);
    }
    return views;
}

// Hiding does not take a view out of the collection by itself; rescanViews follows it with a
// cleanup.
template <class View>
void hideAll(ControllerRef controller, const CmpiManagedInstanceCollection& collection) {
    for (View* view : instancesOn<View>(controller, collection)) {
        view->setVisible(false);
    }
}

} // namespace

void _createViewClassInstances(const Logger& logger, ControllerRef controller,
                               CmpiManagedInstanceCollection& collection) {
    logger.info("_createViewClassInstances");
    const VorplexArrayControllerData data = controller.hardware->getVXData();
    collection.create<QNVC_VXController>(kViewNameSpace, controller);
    collection.create<QNVC_VXControllerFirmware>(kViewNameSpace, controller);
    // A reading that fails gives an empty optional, which is not equal to kFitted, so the battery
    // view is made only for a battery reported as present.
    if (tryRead(data, &VorplexArrayControllerData::getCacheHasBattery) == kFitted) {
        collection.create<QNVC_VXBattery>(kViewNameSpace, controller);
    }
    makeElementViews(logger, controller).handTo(collection);
}

void rescanViews(const Logger& logger, QNVC_VXController& controllerView, CmpiManagedInstanceCollection& collection) {
    const ControllerRef controller{controllerView.getControllerNumber(), &controllerView.getController()};
    // Read before needsRescan is asked, so that the catch block can put back the count as it stood
    // before this call.
    const int consumed = controller.hardware->getConsumedPossibleSignificantDiskVectorChangeCount();
    if (!controllerView.needsRescan()) {
        return;
    }
    try {
        // The new views are made before the old ones are hidden. In the other order, a failure
        // here would leave the controller without visible volumes and extents.
        NewInstances views = makeElementViews(logger, controller);
        hideAll<QNVC_VXStorageVolume>(controller, collection);
        hideAll<QNVC_VXStorageExtent>(controller, collection);
        collection.cleanup();
        views.handTo(collection);
    } catch (...) {
        // With the old count back in place the change counts as not yet consumed, and the next
        // pass meets it again.
        controller.hardware->setConsumedPossibleSignificantDiskVectorChangeCount(consumed);
        throw;
    }
}

} // namespace VKR
