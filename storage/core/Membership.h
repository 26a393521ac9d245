// Which drives make up which logical drive, and the links that say so. Start-up and the worker both get theirs from
// here, so a running provider publishes what a new one would.
#pragma once

#include "ControllerRef.h"
#include "NewInstances.h"
#include "VKR_VXStorageExtent.h"
#include "VKR_VXStoragePool.h"
#include "VKR_VXStorageRedundancySet.h"
#include "VKR_VXStorageVolume.h"

#include <map>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace VKR {

/// A drive's current record and its extent.
struct DiskPath {
    VorplexArrayPhysicalDisk disk;
    const VKR_VXStorageExtent* extent;
};

struct Member {
    DiskPath path;
    /// Its place in the controller's spare or non-spare list.
    std::size_t listPosition;
    /// Its place among the members of the logical drive.
    std::size_t memberPosition;
    /// Of the data member that a spare stands in for, else null.
    const VKR_VXStorageExtent* replacedExtent = nullptr;
};

/// A logical drive's members that are configured as data drives and as spares, in the order of the controller's lists.
struct Membership {
    std::vector<Member> data;
    std::vector<Member> spares;
};

/// Null when none of them has that drive id.
const Member* memberWithId(const std::vector<Member>& members, int id);

/// The data drives and the spares of one controller.
class DiskPaths {
public:
    /// Leaves out a drive that is neither.
    void add(const VorplexArrayPhysicalDisk& disk, const VKR_VXStorageExtent& extent);

    const std::vector<DiskPath>& nonSpares() const { return _nonSpares; }
    const std::vector<DiskPath>& spares() const { return _spares; }
    /// Goes by the members stored in the record.
    Membership membershipOf(const VorplexArrayLogicalDisk& logicalDisk) const;

private:
    std::vector<DiskPath> _nonSpares;
    std::vector<DiskPath> _spares;
    std::unordered_map<DiskIdentity, std::size_t> _listPositions;
};

/// What one call of linkMembers had to make.
struct AddedLinks {
    bool redundancySet = false;
    int setDataLinks = 0;
};

/// One controller's links from extents to pool, volumes, redundancy sets and replaced drives. Callers ask for the links
/// that the hardware calls for; one that exists is never made again, and what nobody asked for is stale.
class MembershipLinks {
public:
    explicit MembershipLinks(ControllerRef controller) : _controller(controller) {}

    /// Takes note of the controller's links in the collection.
    void adopt(const CmpiManagedInstanceCollection& collection);

    void linkToPool(const VKR_VXStoragePool& pool, const VKR_VXStorageExtent& extent, NewInstances& made);
    /// Without a `set`, makes one if there is a spare.
    AddedLinks linkMembers(const VorplexArrayLogicalDisk& logicalDisk, const Membership& members,
                           const VKR_VXStorageVolume& volume, const VKR_VXStorageRedundancySet* set,
                           NewInstances& made);

    /// The adopted links that have not been asked for.
    std::vector<const CmpiManagedInstance*> stale() const;

private:
    /// A link's class and its ends.
    using Key = std::tuple<std::type_index, const CmpiManagedInstance*, const CmpiManagedInstance*>;

    template <class Link>
    void adoptClass(const CmpiManagedInstanceCollection& collection);
    /// True when the link had to be made.
    template <class Link, class First, class Second>
    bool require(const First& first, const Second& second, NewInstances& made);

    ControllerRef _controller;
    /// Every known link: the adopted instance until it is asked for, then null.
    std::map<Key, const CmpiManagedInstance*> _links;
};

} // namespace VKR
