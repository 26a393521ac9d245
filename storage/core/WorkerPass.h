// One pass of the storage worker: it brings the collection, the statuses and the views in line with the hardware.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "InternalVorplexArrayControllerMRA.h"

#include <exception>
#include <optional>

namespace VKR {

struct PassResult {
    /// The array collection's instance, for the caller to post once it has released its lock. None without controllers.
    std::optional<CmpiInstance> consolidatedStatus;
    /// The first exception of the pass. It has stopped only the work on its own controller, which the next pass redoes.
    std::exception_ptr failure;
};

/// Needs the collection and the controllers' snapshots to itself. The library may be null.
PassResult runWorkerPass(const Logger& logger, InternalVorplexArrayControllerMRA* library,
                         CmpiManagedInstanceCollection& collection, bool indicationsEnabled,
                         const CmpiContext& context);

} // namespace VKR
