// Makes a controller's view instances, and makes them anew when its drives or logical drives have changed.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "ControllerRef.h"
#include "QNVC_VXController.h"

namespace VKR {

void _createViewClassInstances(const Logger& logger, ControllerRef controller,
                               CmpiManagedInstanceCollection& collection);

/// Replaces the controller's volume and extent views if it needs a rescan. When that fails, the old views stay and the
/// next call tries again.
void rescanViews(const Logger& logger, QNVC_VXController& controllerView, CmpiManagedInstanceCollection& collection);

} // namespace VKR
