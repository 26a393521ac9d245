// The worker's step for the members of logical drives. It asks for every link that the hardware calls for, as start-up
// does, so the links that are missing get made and those left over are the ones to remove.
#include "ControllerPass.h"

#include <unordered_map>

namespace VKR {
namespace {

// Lets the step find the instance of a logical drive without a search per drive. If two instances
// share an identity, the first one stays in the index.
template <class T>
auto byIdentity(const ControllerPass& pass) {
    std::unordered_map<VorplexArrayLogicalDisk::Identity, const T*> index;
    for (const T* instance : pass.all<T>()) {
        index.emplace(identityOf(*instance), instance);
    }
    return index;
}

/// How a logical drive's members differ from those before the pass. This is for the log; no link depends on it.
struct MemberChanges {
    bool any = false;
    std::vector<int> activatedSpareIds;
    int deactivatedSpares = 0;
};

// The position is an index into the current logical drives and also appears in the log lines. The
// drive before the pass is found by identity, so it may have had another position.
MemberChanges logMemberChanges(const ControllerPass& pass, std::size_t position) {
    const VorplexArrayLogicalDisk& logicalDisk = pass.changes.currentLogicalDisks[position];
    const VorplexArrayLogicalDisk* counterpart = pass.changes.previousLogicalDisks.find(logicalDisk.identity());
    const PhysicalDiskList& current = logicalDisk.getLastAllPhysicalDisks();
    // A logical drive without a counterpart is compared with itself, so its members are not
    // reported as new.
    const PhysicalDiskList& previous = counterpart ? counterpart->getLastAllPhysicalDisks() : current;
    PhysicalDiskList added;
    PhysicalDiskList removed;
    findNewVXPhysicalDisks(previous, current, added);
    findRemovedVXPhysicalDisks(previous, current, removed);
    pass.logger.info("previous physicals for logical %zu: %zu", position, previous.size());
    pass.logger.info("current physicals for logical %zu: %zu", position, current.size());
    pass.logger.info("new physicals for logical %zu: %zu", position, added.size());
    pass.logger.info("removed physicals for logical %zu: %zu", position, removed.size());

    MemberChanges changes;
    changes.any = !added.empty() || !removed.empty();
    // True for a drive that was a member before the pass and still is. One that came or went
    // already counts through the added and removed lists.
    const auto stayed = [&](const VorplexArrayPhysicalDisk& disk) {
        return counterpart != nullptr && previous.find(disk.identity()) != nullptr &&
               current.find(disk.identity()) != nullptr;
    };
    for (const VorplexArrayPhysicalDisk& disk : pass.changes.configChangedPhysicalDisks) {
        if (stayed(disk)) {
            pass.logger.info("config change physical for logical %zu: %s", position, disk.getSerialNumber().c_str());
            changes.any = true;
        }
    }
    for (const VorplexArrayPhysicalDisk& disk : pass.changes.spareStateChangePhysicalDisks) {
        if (stayed(disk)) {
            pass.logger.info("spare state change physical for logical %zu: %s", position,
                             disk.getSerialNumber().c_str());
            changes.any = true;
            // A spare whose state changed and that now replaces no drive has gone back to waiting;
            // otherwise it has just taken over for one.
            if (logicalDisk.getReplacedDiskID(disk.getId()) == VorplexArrayLogicalDisk::kNoDisk) {
                ++changes.deactivatedSpares;
            } else {
                changes.activatedSpareIds.push_back(disk.getId());
            }
        }
    }
    return changes;
}

// Writes one line per event instead of a total: two deactivated spares and three new set links
// give two lines and then three.
void logRelinking(const Logger& logger, const MemberChanges& changes, const Membership& members,
                  const AddedLinks& added) {
    const auto repeat = [&](int times, const char* line) {
        for (int i = 0; i < times; ++i) {
            logger.info("%s", line);
        }
    };
    repeat(changes.deactivatedSpares, "found passive spare path");
    if (added.redundancySet) {
        logger.info("create new redundancy set ");
    }
    repeat(added.setDataLinks, "create new redundancy set data storage extent");
    for (const int id : changes.activatedSpareIds) {
        logger.info("found active path");
        logger.info("got spared disk id");
        const Member* spare = memberWithId(members.spares, id);
        // The spare may be missing from the resolved members, or the drive it replaces may have no
        // known extent; then the last line is left out.
        if (spare != nullptr && spare->replacedExtent != nullptr) {
            logger.info("found spared disk path, create instance");
        }
    }
}

void relink(ControllerPass& pass, const VorplexArrayLogicalDisk& logicalDisk, const MemberChanges& changes,
            const VKR_VXStorageVolume& volume, const VKR_VXStorageRedundancySet* set) {
    if (changes.any) {
        pass.logger.info("found logical disk to modify ");
        if (set) {
            pass.logger.info("found redundancy set to modify ");
        }
    }
    const Membership members = pass.model.diskPaths.membershipOf(logicalDisk);
    // A set whose spares are listed but absent stays, to report that the redundancy is lost.
    if (set && members.spares.empty() && logicalDisk.getSpareDisks().empty()) {
        pass.pending.instancesToRemove.push_back(set);
        // With null and no spares, linkMembers returns before it asks for any set link. The
        // adopted links of the removed set thus stay unclaimed and are removed as stale.
        set = nullptr;
    }
    const AddedLinks added =
        pass.model.links.linkMembers(logicalDisk, members, volume, set, pass.pending.instancesToAdd);
    logRelinking(pass.logger, changes, members, added);
}

} // namespace

// Has to run before followMembership, which resolves members through these drive lists and claims
// the links adopted here. Its condition includes disksChanged, so the model is loaded whenever
// that step goes on to link.
void loadMembership(ControllerPass& pass) {
    if (!pass.elementsCameOrWent() && !pass.disksChanged()) {
        return;
    }
    pass.model.links.adopt(pass.collection);
    for (const auto* extent : pass.all<VKR_VXStorageExtent>()) {
        // An extent whose drive is no longer among the current ones stays out of the lists. No
        // link is then asked for on its behalf, which leaves its adopted links stale.
        if (const VorplexArrayPhysicalDisk* disk = pass.changes.currentPhysicalDisks.find(identityOf(*extent))) {
            pass.model.diskPaths.add(*disk, *extent);
        }
    }
}

void followMembership(ControllerPass& pass) {
    const LogicalDiskList& logicalDisks = pass.changes.currentLogicalDisks;
    // Without a drive change the links are left as they are, and the loop serves the log alone.
    // Returning here also matters because links that nobody has asked for would look stale below.
    if (!pass.disksChanged()) {
        for (std::size_t position = 0; Logger::infoEnabled() && position < logicalDisks.size(); ++position) {
            logMemberChanges(pass, position);
        }
        return;
    }

    const auto volumes = byIdentity<VKR_VXStorageVolume>(pass);
    const auto sets = byIdentity<VKR_VXStorageRedundancySet>(pass);
    for (std::size_t position = 0; position < logicalDisks.size(); ++position) {
        const VorplexArrayLogicalDisk& logicalDisk = logicalDisks[position];
        // Runs for a new logical drive too, so that its member counts get into the log although it
        // is not relinked.
        const MemberChanges changes = Logger::infoEnabled() ? logMemberChanges(pass, position) : MemberChanges();
        // A new logical drive has got its links with its volume.
        if (!pass.changes.newLogicalDisks.find(logicalDisk.identity())) {
            const auto set = sets.find(logicalDisk.identity());
            // A set is optional, but each logical drive that is not new must have a volume: at
            // throws when there is none.
            relink(pass, logicalDisk, changes, *volumes.at(logicalDisk.identity()),
                   set == sets.end() ? nullptr : set->second);
        }
    }
    // Goes through the controller's data drives, whether or not they belong to a logical drive. A
    // drive that has become a spare is no longer in this list, so its old link to the pool goes
    // stale.
    for (const DiskPath& dataDrive : pass.model.diskPaths.nonSpares()) {
        pass.model.links.linkToPool(*pass.model.storagePool, *dataDrive.extent, pass.pending.instancesToAdd);
    }
    // Comes after the last request, because a link not yet asked for at this point is removed.
    for (const CmpiManagedInstance* link : pass.model.links.stale()) {
        pass.pending.associationsToRemove.push_back(link);
    }
}

} // namespace VKR
