// Builds the whole storage model, at the provider's start.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "InternalVorplexArrayControllerMRA.h"

namespace VKR {

/// Numbers the controllers from 1, stores in each its first snapshot and adds every instance to the collection. Without
/// a library (null) or without a controller it adds nothing.
void _cmpiManagedInstanceFactory(const Logger& logger, InternalVorplexArrayControllerMRA* library,
                                 CmpiManagedInstanceCollection& collection);

} // namespace VKR
