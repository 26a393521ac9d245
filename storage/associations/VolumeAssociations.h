// The associations of a logical drive: to its controller, its setting, its pool, its data drives and its spares.
#pragma once

#include "Association.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXSCSIProtocolController.h"
#include "VKR_VXStorageExtent.h"
#include "VKR_VXStoragePool.h"
#include "VKR_VXStorageRedundancySet.h"
#include "VKR_VXStorageSetting.h"
#include "VKR_VXStorageVolume.h"

namespace VKR {

struct VKR_VXArraySystemStorageVolume final
    : Association<"VKR_VXArraySystemStorageVolume", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXStorageVolume>> {
    using Association::Association;
};

/// Adds DeviceAccess and DeviceNumber.
class VKR_VXSCSIProtocolControllerStorageVolume final
    : public Association<"VKR_VXSCSIProtocolControllerStorageVolume", Role<"Antecedent", VKR_VXSCSIProtocolController>,
                         Role<"Dependent", VKR_VXStorageVolume>, KeyOrder::Reversed> {
public:
    VKR_VXSCSIProtocolControllerStorageVolume(const Logger& logger, const std::string& nameSpace,
                                              const VKR_VXSCSIProtocolController& protocolController,
                                              const VKR_VXStorageVolume& volume, std::uint32_t logicalVolumeNumber);

    CmpiInstance getInstance() const override;

private:
    std::uint32_t _logicalVolumeNumber;
};

/// Adds IsCurrent and IsDefault.
struct VKR_VXStorageVolumeStorageSetting final
    : Association<"VKR_VXStorageVolumeStorageSetting", Role<"ManagedElement", VKR_VXStorageVolume>,
                  Role<"SettingData", VKR_VXStorageSetting>> {
    using Association::Association;

    CmpiInstance getInstance() const override;
};

/// Adds SpaceConsumed: that of all the controller's logical drives, not of this one alone.
struct VKR_VXStoragePoolStorageVolume final
    : Association<"VKR_VXStoragePoolStorageVolume", Role<"Antecedent", VKR_VXStoragePool>,
                  Role<"Dependent", VKR_VXStorageVolume>> {
    using Association::Association;

    CmpiInstance getInstance() const override;
};

/// Data drives only.
struct VKR_VXStorageExtentStorageVolume final
    : Association<"VKR_VXStorageExtentStorageVolume", Role<"Antecedent", VKR_VXStorageExtent>,
                  Role<"Dependent", VKR_VXStorageVolume>, KeyOrder::Reversed> {
    using Association::Association;
};

struct VKR_VXSpareExtentStorageRedundancySet final
    : Association<"VKR_VXSpareExtentStorageRedundancySet", Role<"Antecedent", VKR_VXStorageExtent>,
                  Role<"Dependent", VKR_VXStorageRedundancySet>, KeyOrder::Reversed> {
    using Association::Association;
};

/// From a spare to the drive that it stands in for.
struct VKR_VXSpareExtentStorageExtent final
    : Association<"VKR_VXSpareExtentStorageExtent", Role<"Antecedent", VKR_VXStorageExtent>,
                  Role<"Dependent", VKR_VXStorageExtent>> {
    using Association::Association;
};

/// To the data drives; the spares have VKR_VXSpareExtentStorageRedundancySet.
struct VKR_VXStorageRedundancySetStorageExtent final
    : Association<"VKR_VXStorageRedundancySetStorageExtent", Role<"Collection", VKR_VXStorageRedundancySet>,
                  Role<"Member", VKR_VXStorageExtent>> {
    using Association::Association;
};

} // namespace VKR
