/*
 * Keeps two lists of a controller's drives, spares and non-spares, finds the members of a logical
 * drive in them, and turns the result into association instances. DiskPaths has to be filled
 * through add first, because membershipOf skips a drive it has not been given. MembershipLinks
 * holds one map of links: adopting puts in the published ones, asking for a link claims it or
 * makes it, and what is still unclaimed counts as stale. So adopt comes before the requests, or
 * published links would be made a second time, and stale comes after them.
 */
#include "Membership.h"

#include "DriveAssociations.h"
#include "VolumeAssociations.h"

#include <algorithm>

namespace VKR {

const Member* memberWithId(const std::vector<Member>& members, int id) {
    const auto found = std::ranges::find(members, id, [](const Member& member) { return member.path.disk.getId(); });
    return found == members.end() ? nullptr : &*found;
}

void DiskPaths::add(const VorplexArrayPhysicalDisk& disk, const VKR_VXStorageExtent& extent) {
    const bool isSpare = disk.getConfiguration() == DiskConfiguration::Spare;
    if (isSpare || disk.getConfiguration() == DiskConfiguration::Data) {
        std::vector<DiskPath>& list = isSpare ? _spares : _nonSpares;
        // Taken before the push, so the size is the index that the new entry gets. Spares and
        // non-spares share this map, though each position counts within its own list: the first
        // spare and the first data drive both have position 0.
        _listPositions.emplace(disk.identity(), list.size());
        list.push_back({disk, &extent});
    }
}

Membership DiskPaths::membershipOf(const VorplexArrayLogicalDisk& logicalDisk) const {
    Membership members;
    const PhysicalDiskList& disks = logicalDisk.getLastAllPhysicalDisks();
    for (std::size_t memberPosition = 0; memberPosition < disks.size(); ++memberPosition) {
        const VorplexArrayPhysicalDisk& disk = disks[memberPosition];
        const auto found = _listPositions.find(disk.identity());
        // A skipped drive still uses up its member position. If the second of three members is
        // unknown here, the third keeps memberPosition 2.
        if (found == _listPositions.end()) {
            continue;
        }
        const std::size_t listPosition = found->second;
        // The configuration in the logical drive's own record selects the list, so it has to agree
        // with the one under which the drive was added.
        if (disk.getConfiguration() == DiskConfiguration::Spare) {
            members.spares.push_back({_spares.at(listPosition), listPosition, memberPosition});
        } else {
            members.data.push_back({_nonSpares.at(listPosition), listPosition, memberPosition});
        }
    }
    // Members found at list positions 4, 1 and 3 come out as 1, 3, 4, while memberPosition still
    // tells their order in the logical drive.
    std::ranges::sort(members.data, {}, &Member::listPosition);
    std::ranges::sort(members.spares, {}, &Member::listPosition);

    // Needs the complete data list, since a spare may come before the drive it replaces in the
    // member list. The extent stays null when the spare replaces nothing or the replaced drive is
    // not among the data members.
    for (Member& spare : members.spares) {
        const int replacedId = logicalDisk.getReplacedDiskID(spare.path.disk.getId());
        const Member* replaced = memberWithId(members.data, replacedId);
        if (replacedId != VorplexArrayLogicalDisk::kNoDisk && replaced != nullptr) {
            spare.replacedExtent = replaced->path.extent;
        }
    }
    return members;
}

template <class Link>
void MembershipLinks::adoptClass(const CmpiManagedInstanceCollection& collection) {
    for (const Link* link : collection.instancesOf<Link>()) {
        // The collection can hold the links of several controllers, and the first end tells whose
        // link it is.
        if (link->firstEnd().getControllerNumber() == _controller.number) {
            _links.emplace(Key(typeid(Link), &link->firstEnd(), &link->secondEnd()), link);
        }
    }
}

template <class Link, class First, class Second>
bool MembershipLinks::require(const First& first, const Second& second, NewInstances& made) {
    // Assigning null claims an adopted link, so it no longer counts as stale; a new key means that
    // the link has to be made. The key compares the addresses of the ends, so callers must pass
    // the very instances that the published links refer to.
    const bool isNew = _links.insert_or_assign(Key(typeid(Link), &first, &second), nullptr).second;
    if (isNew) {
        made.make<Link>(first, second);
    }
    return isNew;
}

// These are the five classes that linkToPool and linkMembers ask for. A class left out here would
// have its published links made again and not reported as stale.
void MembershipLinks::adopt(const CmpiManagedInstanceCollection& collection) {
    adoptClass<VKR_VXStoragePoolStorageExtent>(collection);
    adoptClass<VKR_VXStorageExtentStorageVolume>(collection);
    adoptClass<VKR_VXSpareExtentStorageRedundancySet>(collection);
    adoptClass<VKR_VXSpareExtentStorageExtent>(collection);
    adoptClass<VKR_VXStorageRedundancySetStorageExtent>(collection);
}

void MembershipLinks::linkToPool(const VKR_VXStoragePool& pool, const VKR_VXStorageExtent& extent, NewInstances& made) {
    require<VKR_VXStoragePoolStorageExtent>(pool, extent, made);
}

AddedLinks MembershipLinks::linkMembers(const VorplexArrayLogicalDisk& logicalDisk, const Membership& members,
                                        const VKR_VXStorageVolume& volume, const VKR_VXStorageRedundancySet* set,
                                        NewInstances& made) {
    AddedLinks added;
    for (const Member& member : members.data) {
        require<VKR_VXStorageExtentStorageVolume>(*member.path.extent, volume, made);
    }
    if (!set) {
        // Without a set and without spares, the links to the volume are the only ones needed.
        if (members.spares.empty()) {
            return added;
        }
        set = &made.make<VKR_VXStorageRedundancySet>(_controller, logicalDisk);
        added.redundancySet = true;
    }
    for (const Member& spare : members.spares) {
        require<VKR_VXSpareExtentStorageRedundancySet>(*spare.path.extent, *set, made);
        if (spare.replacedExtent) {
            require<VKR_VXSpareExtentStorageExtent>(*spare.path.extent, *spare.replacedExtent, made);
        }
    }
    for (const Member& member : members.data) {
        // Counts new links only: with four data members of which three are already linked to the
        // set, the count is 1.
        if (require<VKR_VXStorageRedundancySetStorageExtent>(*set, *member.path.extent, made)) {
            ++added.setDataLinks;
        }
    }
    return added;
}

std::vector<const CmpiManagedInstance*> MembershipLinks::stale() const {
    std::vector<const CmpiManagedInstance*> links;
    for (const auto& [key, unclaimed] : _links) {
        // Null marks a link that was asked for, whether it was adopted or made here.
        if (unclaimed) {
            links.push_back(unclaimed);
        }
    }
    return links;
}

} // namespace VKR
