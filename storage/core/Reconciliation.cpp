// The worker's step for enclosures, drives and logical drives that have come or gone.
#include "ControllerPass.h"
#include "DriveAssociations.h"
#include "ElementFactory.h"
#include "EnclosureAssociations.h"
#include "VKR_VXStorageSetting.h"

namespace VKR {
namespace {

// Whether the instance stands for one of the elements.
bool isAmong(const DriveInstance& instance, const PhysicalDiskList& disks) {
    // A null result means that no drive in the list has this identity.
    return disks.find(identityOf(instance)) != nullptr;
}

bool isAmong(const LogicalDriveInstance& instance, const LogicalDiskList& logicalDisks) {
    return logicalDisks.find(identityOf(instance)) != nullptr;
}

bool isAmong(const EnclosureInstance& instance, const EnclosureList& enclosures) {
    // Enclosures are compared one by one with enclosureMatches instead of being looked up by
    // identity as the drives are.
    return std::ranges::any_of(enclosures, [&](const auto& each) { return enclosureMatches(each, instance); });
}

/// Finds what the new elements will be linked to.
void findLinkEnds(ControllerPass& pass) {
    // Everything found here goes into the pass's model, which createNewElements hands to the
    // factory, so this has to run first.
    ControllerModel& model = pass.model;
    model.arraySystem = &pass.only<VKR_VXArraySystem>();
    pass.logger.info("found vxArraySystem");
    model.physicalPackage = &pass.only<VKR_VXPhysicalPackage>();
    pass.logger.info("found vxPhysicalPackage");
    model.protocolController = &pass.only<VKR_VXSCSIProtocolController>();
    pass.logger.info("found SCSI protocol controller");
    for (const auto* endpoint : pass.all<VKR_VXISASSCSIProtocolEndpoint>()) {
        pass.logger.info("found initiator protocol endpoint");
        model.initiatorEndpoints.push_back(endpoint);
    }
    for (const auto* cage : pass.all<VKR_VXDriveCage>()) {
        // Cages of removed enclosures are still in the collection, because removals are merely
        // noted until the commit. The test keeps new elements from being linked to a cage that is
        // about to go.
        if (isAmong(*cage, pass.changes.currentEnclosures)) {
            pass.logger.info("found current vxDriveCage");
            model.driveCagePaths.push_back(cage);
        }
    }
    // The extents of the drives that stay are in the model already.
    const std::size_t staying = pass.changes.currentPhysicalDisks.size() - pass.changes.newPhysicalDisks.size();
    // The loop does nothing but log, once for each drive that stays: 10 current drives of which 2
    // are new give 8 lines. The new drives must be among the current ones, as the unsigned
    // difference would wrap round otherwise.
    for (std::size_t i = 0; i < staying; ++i) {
        pass.logger.info("found current disk path");
    }
}

/// Lists the instances of class T that stand for one of the removed elements. `what` names them in the log.
template <class T, class Element>
void removeInstances(ControllerPass& pass, const ElementList<Element>& removed, const char* what = nullptr) {
    // Spares the walk through all instances of T when nothing of this kind has gone.
    if (removed.empty()) {
        return;
    }
    for (const T* instance : pass.all<T>()) {
        // The overload is chosen by the types of the instance and the list, so T has to be usable
        // as the drive, logical drive or enclosure instance that the list calls for.
        if (!isAmong(*instance, removed)) {
            continue;
        }
        // Without a name the instance is still removed, just not logged.
        if (what) {
            pass.logger.info("found %s to remove", what);
        }
        // Noting the pointer leaves the collection untouched, so the later searches of this pass
        // still find what they need.
        pass.pending.instancesToRemove.push_back(instance);
    }
}

// An enclosure is represented by instances of several classes, and each has to be listed, or its
// instances would outlive the enclosure. Associations need no line here, since the commit finds
// those attached to what it removes.
void removeEnclosures(ControllerPass& pass, const EnclosureList& removed) {
    removeInstances<VKR_VXDriveCage>(pass, removed, "drive cage");
    removeInstances<VKR_VXDriveCageLocation>(pass, removed, "drive cage location");
    removeInstances<VKR_VXStorageEnclosure>(pass, removed, "enclosure");
    removeInstances<VKR_VXStorageEnclosureLocation>(pass, removed, "enclosure location");
    removeInstances<VKR_VXStorageEnclosureProcessor>(pass, removed, "enclosure processor");
    removeInstances<VKR_VXEnclosureFirmware>(pass, removed, "enclosure processor firmware");
}

// Everything that stands for a drive goes together, from its firmware to its extent. The two
// carrier firmware classes are passed without a name and so leave no trace in the log.
void removeDisks(ControllerPass& pass, const PhysicalDiskList& removed) {
    removeInstances<VKR_VXDiskDrive>(pass, removed, "disk");
    removeInstances<VKR_VXDiskDriveFirmware>(pass, removed, "disk firmware");
    removeInstances<VKR_VXTrellDriveCarrierAppFirmware>(pass, removed);
    removeInstances<VKR_VXTrellDriveCarrierBootldrFirmware>(pass, removed);
    removeInstances<VKR_VXDiskDriveLocation>(pass, removed, "disk location");
    removeInstances<VKR_VXDiskPhysicalPackage>(pass, removed, "disk package");
    removeInstances<VKR_VXMediaAccessStatData>(pass, removed, "disk statistics");
    // By the drive's identity too, not by port and bay: it may have lost a path or changed its bay since.
    removeInstances<VKR_VXTSASPort>(pass, removed, "disk TSASPort");
    removeInstances<VKR_VXTSASSCSIProtocolEndpoint>(pass, removed, "disk TSASSCSIProtocolEndpoint");
    removeInstances<VKR_VXStorageExtent>(pass, removed, "extent");
}

// The volume, its setting and its redundancy set are all matched by the identity of the logical
// drive.
void removeLogicalDisks(ControllerPass& pass, const LogicalDiskList& removed) {
    removeInstances<VKR_VXStorageVolume>(pass, removed, "volume");
    removeInstances<VKR_VXStorageSetting>(pass, removed, "setting");
    removeInstances<VKR_VXStorageRedundancySet>(pass, removed, "redundancy set");
}

void createNewElements(ControllerPass& pass) {
    NewInstances made(pass.logger);
    // The factory puts what it makes into `made`, which is therefore declared first and outlives
    // it.
    ElementFactory factory(pass.logger, pass.model, made);

    pass.logger.info("calling createEnclosure");
    factory._createAllEnclosureInstances(pass.changes.newEnclosures);
    pass.logger.info("return from create enclosures");
    // Emptying `made` after each step keeps the order of creation: enclosures, drives, logical
    // drives. If a later step throws, what was taken over so far is dropped with the pass.
    pass.pending.instancesToAdd.takeFrom(made);

    pass.logger.info("calling createPhysical");
    factory._createAllPhysicalDiskInstances(pass.changes.newPhysicalDisks);
    pass.logger.info("return from create physical");
    pass.pending.instancesToAdd.takeFrom(made);

    pass.logger.info("calling createLogical");
    factory._createAllLogicalDiskInstances(pass.changes.newLogicalDisks);
    pass.logger.info("return from create logical");
    pass.pending.instancesToAdd.takeFrom(made);
}

} // namespace

// Works out what to remove and what to add, but leaves both to the commit. The link ends come
// first because the creation at the end relies on them.
void reconcileElements(ControllerPass& pass) {
    if (!pass.elementsCameOrWent()) {
        return;
    }
    findLinkEnds(pass);
    removeEnclosures(pass, pass.changes.removedEnclosures);
    removeDisks(pass, pass.changes.removedPhysicalDisks);
    removeLogicalDisks(pass, pass.changes.removedLogicalDisks);
    createNewElements(pass);
}

} // namespace VKR
