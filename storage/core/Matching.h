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
    std::erase_if(instances, [&](const T* instance) { return instance->getControllerNumber() != controller.number; });
    return instances;
}

// The identity of the element that an instance stands for, under which the hardware's lists find it.
inline DiskIdentity identityOf(const DriveInstance& instance) {
    return {instance.getSerialNumber(), instance.getEnclosureBoxNumber(), instance.getBay()};
}
inline VorplexArrayEnclosure::Identity identityOf(const EnclosureInstance& instance) {
    return instance.getEnclosureBoxNumber();
}
inline VorplexArrayLogicalDisk::Identity identityOf(const LogicalDriveInstance& instance) {
    return instance.getSerialNumber();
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
