// Finds what changed on one controller, reports it, and brings the controller's last snapshot up to date.
#pragma once

#include "CmpiTypes.h"
#include "ControllerChanges.h"
#include "ControllerRef.h"
#include "ElementNames.h"
#include "Logger.h"

namespace VKR {

struct DetectionRun;

/// Runs under the provider's mutex.
class ChangeDetection {
public:
    /// The logger must outlive this.
    ChangeDetection(const Logger& logger, ControllerRef controller);

    /// The first run also reports what is already bad. Nothing is compared unless a change counter has moved.
    ///
    /// Each step stores only after its last alert. So when this throws, the last lists are as they were, and the next
    /// run finds the same changes: an alert may be repeated, but none is lost.
    ControllerChanges detect(bool indicationsEnabled, const CmpiContext& context);

private:
    ControllerChanges runDiskPass(const DetectionRun& run, const VorplexArrayControllerData& data);

    const Logger& _logger;
    VorplexArrayController& _controller;
    ElementNames _names;
    bool _firstStatusCheck = true;
};

} // namespace VKR
