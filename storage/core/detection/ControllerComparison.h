// Compares a controller's own readings with the last ones.
#pragma once

#include "Alerts.h"

namespace VKR {

/// Logs each change and raises its alert.
void compareControllerData(const DetectionRun& run, const VorplexArrayControllerData& last,
                           const VorplexArrayControllerData& fresh);

} // namespace VKR
