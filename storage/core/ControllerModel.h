// The part of one controller's model that its enclosures, drives and logical drives are linked into.
#pragma once

#include "Membership.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXDriveCage.h"
#include "VKR_VXISASSCSIProtocolEndpoint.h"
#include "VKR_VXPhysicalPackage.h"
#include "VKR_VXSCSIProtocolController.h"

#include <vector>

namespace VKR {

/// A working record that owns no instance. Start-up fills it as it makes them; a worker pass fills in from the
/// collection what its steps need.
struct ControllerModel {
    explicit ControllerModel(ControllerRef ref) : controller(ref), links(ref) {}

    ControllerRef controller;
    const VKR_VXArraySystem* arraySystem = nullptr;
    const VKR_VXPhysicalPackage* physicalPackage = nullptr;
    const VKR_VXSCSIProtocolController* protocolController = nullptr;
    const VKR_VXStoragePool* storagePool = nullptr;
    std::vector<const VKR_VXISASSCSIProtocolEndpoint*> initiatorEndpoints;
    std::vector<const VKR_VXDriveCage*> driveCagePaths;
    DiskPaths diskPaths;
    MembershipLinks links;
};

} // namespace VKR
