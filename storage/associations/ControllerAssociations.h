// The associations among a controller's own instances, and theirs to the computer system and to the collection of all
// array systems.
#pragma once

#include "Association.h"
#include "ElementFirmware.h"
#include "VKR_VXArrayController.h"
#include "VKR_VXArrayControllerLocation.h"
#include "VKR_VXArrayControllerPhysicalPackage.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXArraySystemLocation.h"
#include "VKR_VXDAPort.h"
#include "VKR_VXFirmware.h"
#include "VKR_VXISASPort.h"
#include "VKR_VXISASSCSIProtocolEndpoint.h"
#include "VKR_VXPhysicalPackage.h"
#include "VKR_VXPortController.h"
#include "VKR_VXProduct.h"
#include "VKR_VXSCSIProtocolController.h"
#include "VKR_VXSCSIProtocolEndpoint.h"
#include "VKR_VXStorageSpecificCollection.h"

namespace VKR {

// The group end is a bare CmpiObjectPath, not one of the instance types, so the caller supplies a
// path for the computer system.
struct VKR_VXComputerSystemArraySystem final
    : Association<"VKR_VXComputerSystemArraySystem", Role<"GroupComponent", CmpiObjectPath>,
                  Role<"PartComponent", VKR_VXArraySystem>> {
    using Association::Association;
};

// KeyOrder::Reversed does not change the constructor's order of ends:
// VKR_VXSCSIProtocolControllerStorageVolume is reversed too and still passes its Antecedent first.
struct VKR_VXPhysicalPackageArraySystem final
    : Association<"VKR_VXPhysicalPackageArraySystem", Role<"Antecedent", VKR_VXPhysicalPackage>,
                  Role<"Dependent", VKR_VXArraySystem>, KeyOrder::Reversed> {
    using Association::Association;
};

// The roles express identity, not containment: the array system and the port controller are two
// views of one element. The array system must stay under SameElement, since swapping the types
// would swap what a client reads under each name.
struct VKR_VXArraySystemPortController final
    : Association<"VKR_VXArraySystemPortController", Role<"SameElement", VKR_VXArraySystem>,
                  Role<"SystemElement", VKR_VXPortController>> {
    using Association::Association;
};

// The same kind of package is also the Antecedent of the array system, so both logical views of
// the controller lead to it.
struct VKR_VXPhysicalPackagePortController final
    : Association<"VKR_VXPhysicalPackagePortController", Role<"Antecedent", VKR_VXPhysicalPackage>,
                  Role<"Dependent", VKR_VXPortController>, KeyOrder::Reversed> {
    using Association::Association;
};

// Like VKR_VXComputerSystemArraySystem, this takes a path for the computer system, and makes the
// port controller a direct part of it.
struct VKR_VXComputerSystemPortController final
    : Association<"VKR_VXComputerSystemPortController", Role<"GroupComponent", CmpiObjectPath>,
                  Role<"PartComponent", VKR_VXPortController>> {
    using Association::Association;
};

// Names no key order, unlike the other associations of VKR_VXPhysicalPackage in this header, so
// the default of Association applies.
struct VKR_VXProductPhysicalPackage final
    : Association<"VKR_VXProductPhysicalPackage", Role<"GroupComponent", VKR_VXProduct>,
                  Role<"PartComponent", VKR_VXPhysicalPackage>> {
    using Association::Association;
};

// The location belongs to the package, not to the array system, so a client gets from one to the
// other through VKR_VXPhysicalPackageArraySystem.
struct VKR_VXPhysicalPackageArraySystemLocation final
    : Association<"VKR_VXPhysicalPackageArraySystemLocation", Role<"Element", VKR_VXPhysicalPackage>,
                  Role<"PhysicalLocation", VKR_VXArraySystemLocation>, KeyOrder::Reversed> {
    using Association::Association;
};

// The array system is the whole and the array controller a part of it; the two classes are not
// interchangeable as ends.
struct VKR_VXArraySystemArrayController final
    : Association<"VKR_VXArraySystemArrayController", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXArrayController>> {
    using Association::Association;
};

// The last step of a physical chain: the outer package holds the controller's package, which in
// turn underlies the array controller.
struct VKR_VXArrayControllerPhysicalPackageArrayController final
    : Association<"VKR_VXArrayControllerPhysicalPackageArrayController",
                  Role<"Antecedent", VKR_VXArrayControllerPhysicalPackage>, Role<"Dependent", VKR_VXArrayController>,
                  KeyOrder::Reversed> {
    using Association::Association;
};

// Nests one package in another, hence the component roles; the step from a package to its logical
// device uses Antecedent and Dependent instead.
struct VKR_VXPhysicalPackageArrayControllerPhysicalPackage final
    : Association<"VKR_VXPhysicalPackageArrayControllerPhysicalPackage", Role<"GroupComponent", VKR_VXPhysicalPackage>,
                  Role<"PartComponent", VKR_VXArrayControllerPhysicalPackage>, KeyOrder::Reversed> {
    using Association::Association;
};

// The inner package has a location class of its own, separate from the VKR_VXArraySystemLocation
// of the outer package.
struct VKR_VXArrayControllerPhysicalPackageArrayControllerLocation final
    : Association<"VKR_VXArrayControllerPhysicalPackageArrayControllerLocation",
                  Role<"Element", VKR_VXArrayControllerPhysicalPackage>,
                  Role<"PhysicalLocation", VKR_VXArrayControllerLocation>, KeyOrder::Reversed> {
    using Association::Association;
};

// The port is a part of the array system, while its protocol endpoint is tied to the same system
// as a Dependent.
struct VKR_VXArraySystemDAPort final : Association<"VKR_VXArraySystemDAPort", Role<"GroupComponent", VKR_VXArraySystem>,
                                                   Role<"PartComponent", VKR_VXDAPort>> {
    using Association::Association;
};

// Forms a triangle with VKR_VXArraySystemDAPort and VKR_VXDAPortSCSIProtocolEndpoint, so the
// endpoint can be reached from the system directly or through the port.
struct VKR_VXArraySystemSCSIProtocolEndpoint final
    : Association<"VKR_VXArraySystemSCSIProtocolEndpoint", Role<"Antecedent", VKR_VXArraySystem>,
                  Role<"Dependent", VKR_VXSCSIProtocolEndpoint>> {
    using Association::Association;
};

// The port is the Antecedent because the endpoint depends on it; only this side of the triangle
// reverses the keys.
struct VKR_VXDAPortSCSIProtocolEndpoint final
    : Association<"VKR_VXDAPortSCSIProtocolEndpoint", Role<"Antecedent", VKR_VXDAPort>,
                  Role<"Dependent", VKR_VXSCSIProtocolEndpoint>, KeyOrder::Reversed> {
    using Association::Association;
};

// This protocol controller is also the Antecedent of the logical drives, so it links the array
// system to its volumes.
struct VKR_VXArraySystemSCSIProtocolController final
    : Association<"VKR_VXArraySystemSCSIProtocolController", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXSCSIProtocolController>> {
    using Association::Association;
};

// The endpoint comes first here, under AvailableSAP. VKR_VXDiskDriveTSASSCSIProtocolEndpoint
// declares the same two roles the other way round, so the order of constructor arguments differs
// between them.
struct VKR_VXSCSIProtocolEndpointSCSIProtocolController final
    : Association<"VKR_VXSCSIProtocolEndpointSCSIProtocolController", Role<"AvailableSAP", VKR_VXSCSIProtocolEndpoint>,
                  Role<"ManagedElement", VKR_VXSCSIProtocolController>> {
    using Association::Association;
};

// Through ElementFirmware, the instance also carries ElementSoftwareStatus and UpgradeCondition.
// The firmware is the first end here but the second in the drive and enclosure headers, and the
// reversed order replaces the template's AsDeclared default.
struct VKR_VXFirmwareArraySystem final
    : ElementFirmware<"VKR_VXFirmwareArraySystem", Role<"Antecedent", VKR_VXFirmware>,
                      Role<"Dependent", VKR_VXArraySystem>, KeyOrder::Reversed> {
    using ElementFirmware::ElementFirmware;
};

// Joins the same two classes as VKR_VXFirmwareArraySystem under the installed-software roles.
// Being a plain Association, it does not get the status and upgrade properties.
struct VKR_VXArraySystemFirmware final : Association<"VKR_VXArraySystemFirmware", Role<"System", VKR_VXArraySystem>,
                                                     Role<"InstalledSoftware", VKR_VXFirmware>> {
    using Association::Association;
};

// The same port is also a Dependent of the port controller, through VKR_VXPortControllerISASPort.
struct VKR_VXArraySystemISASPort final
    : Association<"VKR_VXArraySystemISASPort", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXISASPort>> {
    using Association::Association;
};

// This endpoint type is the one that VKR_VXSCSIInitiatorTargetLogicalUnitPath takes as its
// initiator.
struct VKR_VXArraySystemISASSCSIProtocolEndpoint final
    : Association<"VKR_VXArraySystemISASSCSIProtocolEndpoint", Role<"Antecedent", VKR_VXArraySystem>,
                  Role<"Dependent", VKR_VXISASSCSIProtocolEndpoint>> {
    using Association::Association;
};

// Ties the endpoint to its port, as VKR_VXDAPortSCSIProtocolEndpoint does for the other port
// class, with the keys reversed as well.
struct VKR_VXISASPortISASSCSIProtocolEndpoint final
    : Association<"VKR_VXISASPortISASSCSIProtocolEndpoint", Role<"Antecedent", VKR_VXISASPort>,
                  Role<"Dependent", VKR_VXISASSCSIProtocolEndpoint>, KeyOrder::Reversed> {
    using Association::Association;
};

// The port controller underlies the port without owning it; the group role belongs to the array
// system.
struct VKR_VXPortControllerISASPort final
    : Association<"VKR_VXPortControllerISASPort", Role<"Antecedent", VKR_VXPortController>,
                  Role<"Dependent", VKR_VXISASPort>, KeyOrder::Reversed> {
    using Association::Association;
};

// The host is a path here too, but under Antecedent rather than GroupComponent: the collection
// depends on the computer system and is not a component of it.
struct VKR_VXStorageGroupHostedCollection final
    : Association<"VKR_VXStorageGroupHostedCollection", Role<"Antecedent", CmpiObjectPath>,
                  Role<"Dependent", VKR_VXStorageSpecificCollection>> {
    using Association::Association;
};

// Membership has roles of its own, Collection and Member, so it is not to be read as containment
// of hardware.
struct VKR_VXStorageSpecificCollectionArraySystem final
    : Association<"VKR_VXStorageSpecificCollectionArraySystem", Role<"Collection", VKR_VXStorageSpecificCollection>,
                  Role<"Member", VKR_VXArraySystem>, KeyOrder::Reversed> {
    using Association::Association;
};

} // namespace VKR
