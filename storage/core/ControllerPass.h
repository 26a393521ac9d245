// The worker's steps for one controller. They turn what the change detection found into pending changes.
#pragma once

#include "ControllerChanges.h"
#include "ControllerModel.h"
#include "Matching.h"
#include "PendingChanges.h"

#include <algorithm>
#include <string>

namespace VKR {

/// What the steps share. Every search is narrowed to the controller.
struct ControllerPass {
    ControllerPass(const Logger& passLogger, const CmpiManagedInstanceCollection& searched, ControllerRef controller)
        : logger(passLogger), collection(searched), model(controller), pending(passLogger) {}

    template <class T>
    std::vector<T*> all() const {
        return instancesOn<T>(model.controller, collection);
    }

    /// For a class of which start-up makes one instance for each controller.
    template <class T>
    const T& only() const {
        const std::vector<T*> instances = all<T>();
        if (instances.empty()) {
            throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, std::string("the controller has no ") + T::kClassName);
        }
        return *instances.front();
    }

    bool elementsCameOrWent() const {
        return !changes.newEnclosures.empty() || !changes.removedEnclosures.empty() ||
               !changes.newPhysicalDisks.empty() || !changes.removedPhysicalDisks.empty() ||
               !changes.newLogicalDisks.empty() || !changes.removedLogicalDisks.empty();
    }

    /// False only when no reading of any drive or logical drive has changed. The change masks would not do: ids, member
    /// lists and replacements have no bit.
    bool disksChanged() const {
        return !std::ranges::equal(changes.previousPhysicalDisks, changes.currentPhysicalDisks) ||
               !std::ranges::equal(changes.previousLogicalDisks, changes.currentLogicalDisks);
    }

    const Logger& logger;
    const CmpiManagedInstanceCollection& collection;
    ControllerChanges changes;
    ControllerModel model;
    PendingChanges pending;
};

// The steps, in the order in which they run.

/// Notes in the model the links that exist and the drives that stay.
void loadMembership(ControllerPass& pass);
/// Removes the instances of the elements that have gone, and makes those of the new ones.
void reconcileElements(ControllerPass& pass);
/// Gives a drive that has gained a path its target port and endpoint.
void followPathChanges(ControllerPass& pass);
/// Brings the membership links and the redundancy sets in line with the hardware.
void followMembership(ControllerPass& pass);

} // namespace VKR
