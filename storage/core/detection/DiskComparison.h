// Compares a controller's enclosures, drives and logical drives with those of its last snapshot.
#pragma once

#include "Alerts.h"
#include "ControllerChanges.h"

namespace VKR {

/// Logs each change and raises its alert, but stores nothing. Alerts and log lines describe the controller by `data`.
ControllerChanges compareDisks(const DetectionRun& run, const VorplexArrayController& controller,
                               const VorplexArrayControllerData& data);

} // namespace VKR
