// What a worker pass is going to change in the collection, which stays as it is while the pass searches it.
#pragma once

#include "NewInstances.h"

#include <list>

namespace VKR {

struct PendingChanges {
    using Removals = std::list<const CmpiManagedInstance*>;

    explicit PendingChanges(const Logger& logger) : instancesToAdd(logger) {}

    void takeFrom(PendingChanges& other) noexcept;
    /// Removes the associations, then the instances, then adds the new ones.
    void commit(const Logger& logger, CmpiManagedInstanceCollection& collection);

    /// Those that end at one of `instancesToRemove` need not be listed.
    Removals associationsToRemove;
    Removals instancesToRemove;
    NewInstances instancesToAdd;
};

} // namespace VKR
