// The associations of an enclosure's instances.
#pragma once

#include "Association.h"
#include "ElementFirmware.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXDriveCage.h"
#include "VKR_VXDriveCageLocation.h"
#include "VKR_VXEnclosureFirmware.h"
#include "VKR_VXPhysicalPackage.h"
#include "VKR_VXStorageEnclosure.h"
#include "VKR_VXStorageEnclosureLocation.h"
#include "VKR_VXStorageEnclosureProcessor.h"

namespace VKR {

// The enclosure is a part of the outer package, which also underlies the array system in
// VKR_VXPhysicalPackageArraySystem.
struct VKR_VXPhysicalPackageStorageEnclosure final
    : Association<"VKR_VXPhysicalPackageStorageEnclosure", Role<"GroupComponent", VKR_VXPhysicalPackage>,
                  Role<"PartComponent", VKR_VXStorageEnclosure>, KeyOrder::Reversed> {
    using Association::Association;
};

// Element and PhysicalLocation are the roles of the location associations for packages and cages
// too.
struct VKR_VXStorageEnclosureEnclosureLocation final
    : Association<"VKR_VXStorageEnclosureEnclosureLocation", Role<"Element", VKR_VXStorageEnclosure>,
                  Role<"PhysicalLocation", VKR_VXStorageEnclosureLocation>, KeyOrder::Reversed> {
    using Association::Association;
};

// The processor depends on the enclosure here, yet is a component of the array system in the
// association below.
struct VKR_VXStorageEnclosureStorageEnclosureProcessor final
    : Association<"VKR_VXStorageEnclosureStorageEnclosureProcessor", Role<"Antecedent", VKR_VXStorageEnclosure>,
                  Role<"Dependent", VKR_VXStorageEnclosureProcessor>, KeyOrder::Reversed> {
    using Association::Association;
};

// Gives a client a way from the controller to the processor without passing through the enclosure.
struct VKR_VXArraySystemStorageEnclosureProcessor final
    : Association<"VKR_VXArraySystemStorageEnclosureProcessor", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXStorageEnclosureProcessor>> {
    using Association::Association;
};

// The firmware belongs to the processor, not to the enclosure itself. The element comes first, as
// for drives, and the base adds the status and upgrade properties.
struct VKR_VXStorageEnclosureProcessorEnclosureFirmware final
    : ElementFirmware<"VKR_VXStorageEnclosureProcessorEnclosureFirmware",
                      Role<"Dependent", VKR_VXStorageEnclosureProcessor>, Role<"Antecedent", VKR_VXEnclosureFirmware>> {
    using ElementFirmware::ElementFirmware;
};

// A cage has its own location class, apart from that of the enclosure that holds it.
struct VKR_VXDriveCageDriveCageLocation final
    : Association<"VKR_VXDriveCageDriveCageLocation", Role<"Element", VKR_VXDriveCage>,
                  Role<"PhysicalLocation", VKR_VXDriveCageLocation>, KeyOrder::Reversed> {
    using Association::Association;
};

// Continues the containment from package to enclosure to cage; VKR_VXDriveCageDiskPhysicalPackage
// carries it on to the drives' packages.
struct VKR_VXStorageEnclosureDriveCage final
    : Association<"VKR_VXStorageEnclosureDriveCage", Role<"GroupComponent", VKR_VXStorageEnclosure>,
                  Role<"PartComponent", VKR_VXDriveCage>, KeyOrder::Reversed> {
    using Association::Association;
};

} // namespace VKR
