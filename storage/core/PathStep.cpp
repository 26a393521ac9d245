// The worker's step for drives whose paths have changed. A lost path keeps its objects until the drive goes.
#include "ControllerPass.h"
#include "DriveAssociations.h"
#include "ElementFactory.h"
#include "VKR_VXSCSIInitiatorTargetLogicalUnitPath.h"

#include <algorithm>

namespace VKR {
namespace {

using Target = VKR_VXTSASSCSIProtocolEndpoint;
using Targets = std::vector<const Target*>;

// Returns the paths that the drive has now and did not have before the pass. Without an earlier
// record the drive's own last paths are used, which equal its current ones, so nothing counts as
// gained.
PhysicalPaths gainedPaths(const ControllerPass& pass, std::size_t position) {
    const VorplexArrayPhysicalDisk& disk = pass.changes.pathChangePhysicalDisks[position];
    // The fresh record already holds its current paths as its last ones.
    const VorplexArrayPhysicalDisk* counterpart = pass.changes.previousPhysicalDisks.find(disk.identity());
    const PhysicalPaths& previous = (counterpart ? *counterpart : disk).getLastAllPhysicalPaths();
    pass.logger.info("previous paths for physical %zu: %zu", position, previous.size());
    pass.logger.info("current paths for physical %zu: %zu", position, disk.getPaths().size());
    PhysicalPaths gained;
    findNewVXPhysicalPaths(previous, disk.getPaths(), gained);
    pass.logger.info("new paths for physical %zu: %zu", position, gained.size());
    return gained;
}

// Throws instead of returning null, so callers can use the result directly. If several instances
// match the drive, the first one is taken.
template <class T>
const T& instanceOf(const VorplexArrayPhysicalDisk& disk, const std::vector<T*>& instances) {
    const auto found = std::ranges::find_if(instances, [&](const T* each) { return diskMatches(disk, *each); });
    if (found == instances.end()) {
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, std::string("a drive has no ") + T::kClassName);
    }
    return **found;
}

// Finds the targets through the drive's published associations. Links still pending in this pass
// are not among them.
Targets targetsOf(const VKR_VXDiskDrive& drive, const CmpiManagedInstanceCollection& collection) {
    Targets targets;
    for (const CmpiManagedInstance* association : collection.associationsOf(drive)) {
        if (const auto* link = dynamic_cast<const VKR_VXDiskDriveTSASSCSIProtocolEndpoint*>(association)) {
            targets.push_back(&link->secondEnd());
        }
    }
    return targets;
}

bool hasTargetOn(const Targets& targets, const std::string& port) {
    return std::ranges::any_of(targets, [&](const Target* target) { return target->getPort() == port; });
}

// Gives the lowest number not in use: 1 for a drive without targets, and 3 when 1, 2 and 4 are
// taken.
int freePathNumber(const Targets& targets) {
    int number = 1;
    while (std::ranges::find(targets, number, &Target::getPathNumber) != targets.end()) {
        ++number;
    }
    return number;
}

void linkTarget(ControllerPass& pass, const Target& target, const VKR_VXDiskDrive& drive,
                const VKR_VXStorageExtent& extent) {
    const auto initiators = pass.all<VKR_VXISASSCSIProtocolEndpoint>();
    const auto initiator = std::ranges::find_if(
        initiators, [&](const auto* candidate) { return endpointMatchesInitiator(target, *candidate); });
    // The path instance needs an initiator, so it is left out when none matches. The target is
    // linked to its drive either way.
    if (initiator != initiators.end()) {
        pass.logger.info("found IPE to associate");
        pass.pending.instancesToAdd.make<VKR_VXSCSIInitiatorTargetLogicalUnitPath>(**initiator, target, extent);
    }
    pass.logger.info("found disk drive to associate");
    pass.logger.info("found SE to associate");
    pass.pending.instancesToAdd.make<VKR_VXDiskDriveTSASSCSIProtocolEndpoint>(drive, target);
}

} // namespace

void followPathChanges(ControllerPass& pass) {
    const PhysicalDiskList& disks = pass.changes.pathChangePhysicalDisks;
    if (disks.empty()) {
        return;
    }
    // Set before the factory makes a target from this model, and after the check above, so a pass
    // without path changes skips the lookup.
    pass.model.arraySystem = &pass.only<VKR_VXArraySystem>();
    ElementFactory factory(pass.logger, pass.model, pass.pending.instancesToAdd);
    const auto drives = pass.all<VKR_VXDiskDrive>();
    const auto extents = pass.all<VKR_VXStorageExtent>();

    for (std::size_t position = 0; position < disks.size(); ++position) {
        const VorplexArrayPhysicalDisk& disk = disks[position];
        const PhysicalPaths gained = gainedPaths(pass, position);
        // A drive may be listed because it lost a path; with nothing gained there is no target to
        // make, and its instances are not looked up.
        if (gained.empty()) {
            continue;
        }
        const VKR_VXDiskDrive& drive = instanceOf(disk, drives);
        const Targets targets = targetsOf(drive, pass.collection);
        // Takes the first gained path whose port has no target yet. A lost path keeps its target,
        // so one that comes back on the same port is not given a second.
        const auto path =
            std::ranges::find_if(gained, [&](const auto& each) { return !hasTargetOn(targets, each.getPort()); });
        if (path != gained.end()) {
            // The target goes into the pending instances, while the drive and extent it gets
            // linked to were looked up through the pass. Its links join the same pending list
            // after it, so they are handed over behind the target they refer to.
            const Target& target = factory.createTarget(disk, *path, freePathNumber(targets));
            linkTarget(pass, target, drive, instanceOf(disk, extents));
        }
    }
}

} // namespace VKR
