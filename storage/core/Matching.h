// Which instances stand for which hardware. No predicate but the last looks at the controller: select with instancesOn.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "DriveInstance.h"
#include "EnclosureInstance.h"
#include "LogicalDriveInstance.h"
#include "VKR_VXISASSCSIProtocolEndpoint.h"
#include "VKR_VXTSASSCSIProtocolEndpoint.h"

#include <vector>

namespace VKR {

/// The instances of class T that belong to the controller.
template <class T>
std::vector<T*> instancesOn(ControllerRef controller, const CmpiManagedInstanceCollection& collection) {
    std::vector<T*> instances = collection.instancesOf<T>();
    std::erase_if(instances, [&](const T* instance) { return !instance->isOnController(controller.number); });
    return instances;
}

// The identity of the element that an instance stands for. Where all instances are matched with all elements, look it
// up in the hardware's list, which is indexed, and leave the predicates below to short searches.
inline DiskIdentity identityOf(const DriveInstance& instance) {
    return {instance.getSerialNumber(), instance.getEnclosureBoxNumber(), instance.getBay()};
}
inline VorplexArrayLogicalDisk::Identity identityOf(const LogicalDriveInstance& instance) {
    return instance.getSerialNumber();
}

/// By serial number; without one, by box and bay, and then only a drive that has none either.
inline bool physicalDiskMatches(const VorplexArrayPhysicalDisk& disk, const std::string& serialNumber, int box,
                                int bay) {
    // The first test only saves time: a drive that matches has this serial number or this bay.
    return (disk.getSerialNumber() == serialNumber || disk.getBay() == bay) &&
           disk.identity() == DiskIdentity(serialNumber, box, bay);
}

inline bool diskMatches(const VorplexArrayPhysicalDisk& disk, const DriveInstance& instance) {
    return physicalDiskMatches(disk, instance.getSerialNumber(), instance.getEnclosureBoxNumber(), instance.getBay());
}

inline bool enclosureHasBoxNumber(const VorplexArrayEnclosure& enclosure, std::uint32_t box) {
    return enclosure.getEnclosureBoxNumber() == box;
}

inline bool enclosureMatches(const VorplexArrayEnclosure& enclosure, const EnclosureInstance& instance) {
    return enclosureHasBoxNumber(enclosure, instance.getEnclosureBoxNumber());
}

inline bool driveCageHoldsPackage(const EnclosureInstance& cage, const DriveInstance& package) {
    return cage.getEnclosureBoxNumber() == static_cast<std::uint32_t>(package.getEnclosureBoxNumber());
}

inline bool endpointMatchesInitiator(const VKR_VXTSASSCSIProtocolEndpoint& target,
                                     const VKR_VXISASSCSIProtocolEndpoint& initiator) {
    return target.getPort() == initiator.getPortName() &&
           target.getControllerNumber() == initiator.getControllerNumber();
}

} // namespace VKR
