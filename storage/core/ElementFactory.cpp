/*
 * Turns hardware records into instances and the associations between them. Enclosures leave their
 * drive cages in the model, drives look those cages up and leave their extents there, and logical
 * drives find their members among those extents, so the three public passes depend on that order.
 * The array system, physical package, protocol controller and storage pool are dereferenced from
 * the model and must be set before the calls that use them.
 */
#include "ElementFactory.h"

#include "DriveAssociations.h"
#include "EnclosureAssociations.h"
#include "Matching.h"
#include "VKR_VXSCSIInitiatorTargetLogicalUnitPath.h"
#include "VolumeAssociations.h"

namespace VKR {

void ElementFactory::_createAllEnclosureInstances(const EnclosureList& enclosures) {
    _logger.info("_createAllEnclosureInstances");
    for (const VorplexArrayEnclosure& enclosure : enclosures) {
        createEnclosure(enclosure);
    }
    _logger.info("driveCagePaths size %zu:", enclosures.size());
}

// Both ends of an association are made before the association itself, since each link is built
// from references to them.
void ElementFactory::createEnclosure(const VorplexArrayEnclosure& enclosure) {
    const auto& box = _made.make<VKR_VXStorageEnclosure>(_model.controller, enclosure);
    _made.make<VKR_VXPhysicalPackageStorageEnclosure>(*_model.physicalPackage, box);
    const auto& location = _made.make<VKR_VXStorageEnclosureLocation>(_model.controller, enclosure);
    _made.make<VKR_VXStorageEnclosureEnclosureLocation>(box, location);

    const auto& processor = _made.make<VKR_VXStorageEnclosureProcessor>(_model.controller, enclosure);
    _made.make<VKR_VXStorageEnclosureStorageEnclosureProcessor>(box, processor);
    _made.make<VKR_VXArraySystemStorageEnclosureProcessor>(*_model.arraySystem, processor);
    // An enclosure that reports no firmware version gets neither the firmware instance nor its
    // link to the processor.
    if (!enclosure.getFWVersion().empty()) {
        const auto& firmware = _made.make<VKR_VXEnclosureFirmware>(_model.controller, enclosure);
        _made.make<VKR_VXStorageEnclosureProcessorEnclosureFirmware>(processor, firmware);
    }

    const auto& cage = _made.make<VKR_VXDriveCage>(_model.controller, enclosure);
    // Kept for createDiskPackage, which links a drive's package to its cage. The model holds a
    // plain pointer, so the cage must outlive its use there.
    _model.driveCagePaths.push_back(&cage);
    const auto& cageLocation = _made.make<VKR_VXDriveCageLocation>(_model.controller, enclosure);
    _made.make<VKR_VXDriveCageDriveCageLocation>(cage, cageLocation);
    _made.make<VKR_VXStorageEnclosureDriveCage>(box, cage);
}

void ElementFactory::_createAllPhysicalDiskInstances(const PhysicalDiskList& disks) {
    _logger.info("_createAllPhysicalDiskInstances");
    logMadeCount();
    // Logging both counts before and after the loop shows how many of the new drives were taken as
    // spares.
    logNonSpareCount();
    logSpareCount();
    for (const VorplexArrayPhysicalDisk& disk : disks) {
        createDisk(disk);
    }
    _logger.info("exiting _createAllPhysicalDiskInstances");
    logNonSpareCount();
    logSpareCount();
}

// The drive and its extent come first because the later steps link to one or the other.
void ElementFactory::createDisk(const VorplexArrayPhysicalDisk& disk) {
    const auto& drive = _made.make<VKR_VXDiskDrive>(_model.controller, disk);
    _made.make<VKR_VXArraySystemDiskDrive>(*_model.arraySystem, drive);
    const auto& extent = _made.make<VKR_VXStorageExtent>(_model.controller, disk);
    _made.make<VKR_VXArraySystemStorageExtent>(*_model.arraySystem, extent);
    _made.make<VKR_VXDiskDriveStorageExtent>(drive, extent);

    createDiskTargets(disk, drive, extent);
    // Only drives configured for data join the pool here; a drive in another configuration still
    // gets its extent and its entry in diskPaths.
    if (disk.getConfiguration() == DiskConfiguration::Data) {
        _model.links.linkToPool(*_model.storagePool, extent, _made);
    }
    _model.diskPaths.add(disk, extent);
    // Without a serial number a drive gets no firmware instances at all, the carrier's included.
    if (disk.hasSerialNumber()) {
        createDiskFirmware(disk, drive);
    }
    createDiskPackage(disk, drive);
    if (disk.hasMNPData()) {
        const auto& statistics = _made.make<VKR_VXMediaAccessStatData>(_model.controller, disk);
        _made.make<VKR_VXDiskDriveMediaAccessStatData>(drive, statistics);
    }
}

// Makes one target per path and joins it to each initiator endpoint it matches. With two paths,
// each matching one initiator, the drive gets two targets and two logical unit paths; a path that
// matches none keeps its target but gets no logical unit path.
void ElementFactory::createDiskTargets(const VorplexArrayPhysicalDisk& disk, const VKR_VXDiskDrive& drive,
                                       const VKR_VXStorageExtent& extent) {
    int pathNumber = 0;
    for (const VorplexArrayPhysicalPath& path : disk.getLastAllPhysicalPaths()) {
        // Numbers run from 0 in the order of the path list, so a drive with two paths uses 0 and
        // 1.
        const auto& target = createTarget(disk, path, pathNumber++);
        _made.make<VKR_VXDiskDriveTSASSCSIProtocolEndpoint>(drive, target);
        for (const VKR_VXISASSCSIProtocolEndpoint* initiator : _model.initiatorEndpoints) {
            if (endpointMatchesInitiator(target, *initiator)) {
                _made.make<VKR_VXSCSIInitiatorTargetLogicalUnitPath>(*initiator, target, extent);
            }
        }
    }
}

// Leaves the link between endpoint and drive to the caller, as createDiskTargets does it. Port and
// endpoint must get the same path number, since they stand for the same path.
const VKR_VXTSASSCSIProtocolEndpoint& ElementFactory::createTarget(const VorplexArrayPhysicalDisk& disk,
                                                                   const VorplexArrayPhysicalPath& path,
                                                                   int pathNumber) {
    const auto& port = _made.make<VKR_VXTSASPort>(_model.controller, disk, path, pathNumber);
    _made.make<VKR_VXArraySystemTSASPort>(*_model.arraySystem, port);
    const auto& endpoint = _made.make<VKR_VXTSASSCSIProtocolEndpoint>(_model.controller, disk, path, pathNumber);
    _made.make<VKR_VXArraySystemTSASSCSIProtocolEndpoint>(*_model.arraySystem, endpoint);
    _made.make<VKR_VXTSASPortTSASSCSIProtocolEndpoint>(port, endpoint);
    return endpoint;
}

void ElementFactory::createDiskFirmware(const VorplexArrayPhysicalDisk& disk, const VKR_VXDiskDrive& drive) {
    const auto& firmware = _made.make<VKR_VXDiskDriveFirmware>(_model.controller, disk);
    _made.make<VKR_VXDiskDriveDiskDriveFirmware>(drive, firmware);
    // The drive's own firmware is already made at this point; only the two carrier instances
    // depend on authentication.
    if (disk.getTrellCarrierAuthStatus() != CarrierAuthStatus::Authenticated) {
        return;
    }
    const auto& application = _made.make<VKR_VXTrellDriveCarrierAppFirmware>(_model.controller, disk);
    _made.make<VKR_VXTrellDrvCarrierAppElementFirmwareIdentity>(drive, application);
    // Each carrier firmware gets two links, one to the drive and one to the array system.
    _made.make<VKR_VXTrellDrvCarrierAppInstalledFirmwareIdentity>(*_model.arraySystem, application);
    const auto& bootloader = _made.make<VKR_VXTrellDriveCarrierBootldrFirmware>(_model.controller, disk);
    _made.make<VKR_VXTrellDrvCarrierBootldrElementFirmwareIdentity>(drive, bootloader);
    _made.make<VKR_VXTrellDrvCarrierBootldrInstalledFirmwareIdentity>(*_model.arraySystem, bootloader);
}

void ElementFactory::createDiskPackage(const VorplexArrayPhysicalDisk& disk, const VKR_VXDiskDrive& drive) {
    const auto& package = _made.make<VKR_VXDiskPhysicalPackage>(_model.controller, disk);
    for (const VKR_VXDriveCage* cage : _model.driveCagePaths) {
        // Only box numbers are compared, which is enough because the model's cages are those of
        // one controller. If no cage has the drive's box number, the package is left without a
        // cage link.
        if (driveCageHoldsPackage(*cage, package)) {
            _made.make<VKR_VXDriveCageDiskPhysicalPackage>(*cage, package);
        }
    }
    _made.make<VKR_VXDiskPhysicalPackageDiskDrive>(package, drive);
    const auto& location = _made.make<VKR_VXDiskDriveLocation>(_model.controller, disk);
    _made.make<VKR_VXDiskPhysicalPackageDiskDriveLocation>(package, location);
}

void ElementFactory::_createAllLogicalDiskInstances(const LogicalDiskList& logicalDisks) {
    _logger.info("_createAllLogicalDiskInstances");
    logMadeCount();
    logSpareCount();
    logNonSpareCount();
    // The position serves the log lines only; no instance is built from it.
    for (std::size_t position = 0; position < logicalDisks.size(); ++position) {
        createLogicalDisk(logicalDisks[position], position);
    }
    logMadeCount();
    logSpareCount();
    logNonSpareCount();
    _logger.info("return _createAllLogicalDiskInstances");
}

void ElementFactory::createLogicalDisk(const VorplexArrayLogicalDisk& logicalDisk, std::size_t position) {
    _logger.info("previous physical disks for logical in create %zu size %zu:", position,
                 logicalDisk.getLastAllPhysicalDisks().size());
    const auto& volume = _made.make<VKR_VXStorageVolume>(_model.controller, logicalDisk);
    _made.make<VKR_VXArraySystemStorageVolume>(*_model.arraySystem, volume);
    _made.make<VKR_VXSCSIProtocolControllerStorageVolume>(*_model.protocolController, volume,
                                                          logicalDisk.getLogicalVolumeNumber());
    const auto& setting = _made.make<VKR_VXStorageSetting>(_model.controller, logicalDisk);
    _made.make<VKR_VXStorageVolumeStorageSetting>(volume, setting);
    _made.make<VKR_VXStoragePoolStorageVolume>(*_model.storagePool, volume);

    const Membership members = _model.diskPaths.membershipOf(logicalDisk);
    // logMembers builds a location string for each data member, work that is skipped when info
    // logging is off.
    if (Logger::infoEnabled()) {
        logMembers(logicalDisk, position, members);
    }
    // Comes last, since the links need the finished volume as well as the resolved members.
    _model.links.linkMembers(logicalDisk, members, volume, nullptr, _made);
}

void ElementFactory::logMembers(const VorplexArrayLogicalDisk& logicalDisk, std::size_t position,
                                const Membership& members) const {
    _logger.info("num physical disks %zu for logical %zu:", logicalDisk.getLastAllPhysicalDisks().size(), position);
    for (const Member& member : members.data) {
        const VorplexArrayPhysicalDisk& disk = member.path.disk;
        const std::string location = pathsToUserStr(disk.getLastAllPhysicalPaths(), disk.getBay());
        _logger.info("non spare %zu match phys %zu:", member.listPosition, member.memberPosition);
        _logger.info("non spare serial %s, path %s", disk.getSerialNumber().c_str(), location.c_str());
        _logger.info("phys serial %s, path %s", disk.getSerialNumber().c_str(), location.c_str());
    }
    for (const Member& spare : members.spares) {
        const int spareId = spare.path.disk.getId();
        const int replacedId = logicalDisk.getReplacedDiskID(spareId);
        // A spare that replaces no disk is left out. With replaced disk 4, spare 7 and position 0
        // the line reads "spared disk id 4 for disk 7 for logical 0:".
        if (replacedId != VorplexArrayLogicalDisk::kNoDisk) {
            _logger.info("spared disk id %d for disk %d for logical %zu:", replacedId, spareId, position);
        }
    }
}

// Counts everything in `made`, the associations as well as the elements.
void ElementFactory::logMadeCount() const {
    _logger.info("managedInstances size %zu:", _made.size());
}

void ElementFactory::logSpareCount() const {
    _logger.info("spare disk path size %zu:", _model.diskPaths.spares().size());
}

void ElementFactory::logNonSpareCount() const {
    _logger.info("non spare disk path size %zu:", _model.diskPaths.nonSpares().size());
}

} // namespace VKR
