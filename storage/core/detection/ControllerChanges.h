// What one pass of the change detection found on one controller.
#pragma once

#include "VorplexArrayController.h"

namespace VKR {

/// The current lists are always filled, and equal the controller's last snapshot. The previous lists are that snapshot
/// as it was before the pass, so after a pass without a change they equal the current ones, and all others are empty.
///
/// A removed element is its previous record; every other list holds current records, in the controller's order.
struct ControllerChanges {
    EnclosureList currentEnclosures;
    EnclosureList newEnclosures;
    EnclosureList removedEnclosures;
    EnclosureList pathChangeEnclosures;

    LogicalDiskList currentLogicalDisks;
    LogicalDiskList newLogicalDisks;
    LogicalDiskList removedLogicalDisks;

    PhysicalDiskList currentPhysicalDisks;
    PhysicalDiskList newPhysicalDisks;
    PhysicalDiskList removedPhysicalDisks;
    PhysicalDiskList configChangedPhysicalDisks;
    PhysicalDiskList spareStateChangePhysicalDisks;
    PhysicalDiskList pathChangePhysicalDisks;

    PhysicalDiskList previousPhysicalDisks;
    LogicalDiskList previousLogicalDisks;
};

} // namespace VKR
