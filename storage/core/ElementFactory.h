// Makes the instances of enclosures, drives and logical drives, at start-up and when they are plugged in.
#pragma once

#include "ControllerModel.h"
#include "VKR_VXDiskDrive.h"
#include "VKR_VXTSASSCSIProtocolEndpoint.h"

namespace VKR {

/// Appends what it makes to `made`, and notes in the model what later elements are linked to: so enclosures come before
/// drives, and drives before logical drives. The records must carry their last paths and members.
class ElementFactory {
public:
    ElementFactory(const Logger& logger, ControllerModel& model, NewInstances& made)
        : _logger(logger), _model(model), _made(made) {}

    void _createAllEnclosureInstances(const EnclosureList& enclosures);
    void _createAllPhysicalDiskInstances(const PhysicalDiskList& disks);
    void _createAllLogicalDiskInstances(const LogicalDiskList& logicalDisks);

    /// The target port and endpoint of one path, linked to each other and to the array system.
    const VKR_VXTSASSCSIProtocolEndpoint& createTarget(const VorplexArrayPhysicalDisk& disk,
                                                       const VorplexArrayPhysicalPath& path, int pathNumber);

private:
    void createEnclosure(const VorplexArrayEnclosure& enclosure);

    void createDisk(const VorplexArrayPhysicalDisk& disk);
    void createDiskTargets(const VorplexArrayPhysicalDisk& disk, const VKR_VXDiskDrive& drive,
                           const VKR_VXStorageExtent& extent);
    void createDiskFirmware(const VorplexArrayPhysicalDisk& disk, const VKR_VXDiskDrive& drive);
    void createDiskPackage(const VorplexArrayPhysicalDisk& disk, const VKR_VXDiskDrive& drive);

    void createLogicalDisk(const VorplexArrayLogicalDisk& logicalDisk, std::size_t position);
    void logMembers(const VorplexArrayLogicalDisk& logicalDisk, std::size_t position, const Membership& members) const;

    void logMadeCount() const;
    void logSpareCount() const;
    void logNonSpareCount() const;

    const Logger& _logger;
    ControllerModel& _model;
    NewInstances& _made;
};

} // namespace VKR
