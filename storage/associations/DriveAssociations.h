// The associations of a physical drive's instances.
#pragma once

#include "Association.h"
#include "ElementFirmware.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXDiskDrive.h"
#include "VKR_VXDiskDriveFirmware.h"
#include "VKR_VXDiskDriveLocation.h"
#include "VKR_VXDiskPhysicalPackage.h"
#include "VKR_VXDriveCage.h"
#include "VKR_VXMediaAccessStatData.h"
#include "VKR_VXStorageExtent.h"
#include "VKR_VXStoragePool.h"
#include "VKR_VXTSASPort.h"
#include "VKR_VXTSASSCSIProtocolEndpoint.h"
#include "VKR_VXTrellDriveCarrierAppFirmware.h"
#include "VKR_VXTrellDriveCarrierBootldrFirmware.h"

namespace VKR {

// A direct link from controller to drive, beside the physical route through the cage and the
// drive's package.
struct VKR_VXArraySystemDiskDrive final
    : Association<"VKR_VXArraySystemDiskDrive", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXDiskDrive>> {
    using Association::Association;
};

// The extent is a part of the array system in its own right, so a client need not pass through the
// drive to find it.
struct VKR_VXArraySystemStorageExtent final
    : Association<"VKR_VXArraySystemStorageExtent", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXStorageExtent>> {
    using Association::Association;
};

// The extent rests on the drive, which is therefore the Antecedent. Unlike the link from the
// drive's package to the drive, this one names no key order.
struct VKR_VXDiskDriveStorageExtent final
    : Association<"VKR_VXDiskDriveStorageExtent", Role<"Antecedent", VKR_VXDiskDrive>,
                  Role<"Dependent", VKR_VXStorageExtent>> {
    using Association::Association;
};

// With the two associations below, this forms the drive-side counterpart of the controller's ISAS
// port and endpoint.
struct VKR_VXArraySystemTSASPort final
    : Association<"VKR_VXArraySystemTSASPort", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXTSASPort>> {
    using Association::Association;
};

// The endpoint is a Dependent of the array system, whereas the port is a PartComponent of it.
struct VKR_VXArraySystemTSASSCSIProtocolEndpoint final
    : Association<"VKR_VXArraySystemTSASSCSIProtocolEndpoint", Role<"Antecedent", VKR_VXArraySystem>,
                  Role<"Dependent", VKR_VXTSASSCSIProtocolEndpoint>> {
    using Association::Association;
};

// Joins port and endpoint directly, with the keys reversed as in the controller's own port
// associations.
struct VKR_VXTSASPortTSASSCSIProtocolEndpoint final
    : Association<"VKR_VXTSASPortTSASSCSIProtocolEndpoint", Role<"Antecedent", VKR_VXTSASPort>,
                  Role<"Dependent", VKR_VXTSASSCSIProtocolEndpoint>, KeyOrder::Reversed> {
    using Association::Association;
};

// The drive is the first end, under ManagedElement, so it comes first in the constructor although
// its endpoint carries the AvailableSAP role.
struct VKR_VXDiskDriveTSASSCSIProtocolEndpoint final
    : Association<"VKR_VXDiskDriveTSASSCSIProtocolEndpoint", Role<"ManagedElement", VKR_VXDiskDrive>,
                  Role<"AvailableSAP", VKR_VXTSASSCSIProtocolEndpoint>, KeyOrder::Reversed> {
    using Association::Association;
};

/// Data drives only.
struct VKR_VXStoragePoolStorageExtent final
    : Association<"VKR_VXStoragePoolStorageExtent", Role<"GroupComponent", VKR_VXStoragePool>,
                  Role<"PartComponent", VKR_VXStorageExtent>> {
    using Association::Association;
};

// The element comes first and the firmware second, the opposite of VKR_VXFirmwareArraySystem; in
// both, the firmware is the Antecedent. The base adds the status and upgrade properties.
struct VKR_VXDiskDriveDiskDriveFirmware final
    : ElementFirmware<"VKR_VXDiskDriveDiskDriveFirmware", Role<"Dependent", VKR_VXDiskDrive>,
                      Role<"Antecedent", VKR_VXDiskDriveFirmware>> {
    using ElementFirmware::ElementFirmware;
};

// The carrier has no element class here: its application firmware is attached to the drive, as the
// drive's own firmware is.
struct VKR_VXTrellDrvCarrierAppElementFirmwareIdentity final
    : ElementFirmware<"VKR_VXTrellDrvCarrierAppElementFirmwareIdentity", Role<"Dependent", VKR_VXDiskDrive>,
                      Role<"Antecedent", VKR_VXTrellDriveCarrierAppFirmware>> {
    using ElementFirmware::ElementFirmware;
};

// The System end is the array system, not the drive that the firmware is attached to above. As a
// plain Association it carries no status or upgrade properties.
struct VKR_VXTrellDrvCarrierAppInstalledFirmwareIdentity final
    : Association<"VKR_VXTrellDrvCarrierAppInstalledFirmwareIdentity", Role<"System", VKR_VXArraySystem>,
                  Role<"InstalledSoftware", VKR_VXTrellDriveCarrierAppFirmware>> {
    using Association::Association;
};

// Same shape as the application firmware's association, but with a separate firmware class, so a
// client can tell the two carrier images apart.
struct VKR_VXTrellDrvCarrierBootldrElementFirmwareIdentity final
    : ElementFirmware<"VKR_VXTrellDrvCarrierBootldrElementFirmwareIdentity", Role<"Dependent", VKR_VXDiskDrive>,
                      Role<"Antecedent", VKR_VXTrellDriveCarrierBootldrFirmware>> {
    using ElementFirmware::ElementFirmware;
};

// Pairs with the element association above, as for the application firmware: one link names the
// drive, the other the system with the software installed.
struct VKR_VXTrellDrvCarrierBootldrInstalledFirmwareIdentity final
    : Association<"VKR_VXTrellDrvCarrierBootldrInstalledFirmwareIdentity", Role<"System", VKR_VXArraySystem>,
                  Role<"InstalledSoftware", VKR_VXTrellDriveCarrierBootldrFirmware>> {
    using Association::Association;
};

// The first step of the physical chain from cage to package to drive; both steps reverse the keys.
struct VKR_VXDriveCageDiskPhysicalPackage final
    : Association<"VKR_VXDriveCageDiskPhysicalPackage", Role<"GroupComponent", VKR_VXDriveCage>,
                  Role<"PartComponent", VKR_VXDiskPhysicalPackage>, KeyOrder::Reversed> {
    using Association::Association;
};

// The step from physical to logical: the package is the Antecedent on which the drive depends, not
// a group that contains it.
struct VKR_VXDiskPhysicalPackageDiskDrive final
    : Association<"VKR_VXDiskPhysicalPackageDiskDrive", Role<"Antecedent", VKR_VXDiskPhysicalPackage>,
                  Role<"Dependent", VKR_VXDiskDrive>, KeyOrder::Reversed> {
    using Association::Association;
};

// The location hangs on the drive's package, so from the drive it is two steps away.
struct VKR_VXDiskPhysicalPackageDiskDriveLocation final
    : Association<"VKR_VXDiskPhysicalPackageDiskDriveLocation", Role<"Element", VKR_VXDiskPhysicalPackage>,
                  Role<"PhysicalLocation", VKR_VXDiskDriveLocation>, KeyOrder::Reversed> {
    using Association::Association;
};

// The statistics are an instance of their own, under the role Stats, rather than properties of the
// drive.
struct VKR_VXDiskDriveMediaAccessStatData final
    : Association<"VKR_VXDiskDriveMediaAccessStatData", Role<"ManagedElement", VKR_VXDiskDrive>,
                  Role<"Stats", VKR_VXMediaAccessStatData>> {
    using Association::Association;
};

} // namespace VKR
