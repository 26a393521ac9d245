// Reports what was already bad when the provider started.
#pragma once

#include "Alerts.h"

namespace VKR {

/// Reads the controller's last snapshot alone.
void sweepFirstRun(const DetectionRun& run, const VorplexArrayController& controller);

} // namespace VKR
