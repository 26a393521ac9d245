/*
 * Merges the changes of several sources and carries them out in one commit. The lists hold plain
 * pointers into the collection, so an instance noted here must stay there until commit deletes it.
 */
#include "PendingChanges.h"

#include <unordered_set>

namespace VKR {
namespace {

// Each entry is dereferenced and deleted in turn, so a list must not name the same instance twice.
void removeAll(const Logger& logger, const PendingChanges::Removals& instances,
               CmpiManagedInstanceCollection& collection) {
    std::size_t position = 0;
    for (const CmpiManagedInstance* instance : instances) {
        logger.info("removing instance %zu:", position);
        collection.deleteInstance(*instance);
        logger.info("removed instance %zu:", position++);
    }
}

} // namespace

void PendingChanges::takeFrom(PendingChanges& other) noexcept {
    // Splicing relinks the list nodes without allocating, which suits noexcept, and leaves the
    // other set's lists empty.
    associationsToRemove.splice(associationsToRemove.end(), other.associationsToRemove);
    instancesToRemove.splice(instancesToRemove.end(), other.instancesToRemove);
    instancesToAdd.takeFrom(other.instancesToAdd);
}

void PendingChanges::commit(const Logger& logger, CmpiManagedInstanceCollection& collection) {
    // Both lists are emptied before the work starts, so a second commit cannot meet pointers to
    // instances that are already deleted.
    Removals associations = std::exchange(associationsToRemove, {});
    const Removals instances = std::exchange(instancesToRemove, {});
    for (const CmpiManagedInstance* instance : instances) {
        // The attached associations are looked up while their end is still in the collection;
        // after the deletion there would be nothing to ask about.
        const auto& attached = collection.associationsOf(*instance);
        associations.insert(associations.end(), attached.begin(), attached.end());
    }
    // One between two removed instances has been found twice.
    std::unordered_set<const CmpiManagedInstance*> seen;
    associations.remove_if([&](const CmpiManagedInstance* association) { return !seen.insert(association).second; });

    logger.info("removing association instances %zu:", associations.size());
    removeAll(logger, associations, collection);
    logger.info("removing instances %zu:", instances.size());
    removeAll(logger, instances, collection);
    logger.info("adding instances %zu:", instancesToAdd.size());
    instancesToAdd.handTo(collection);
}

} // namespace VKR
