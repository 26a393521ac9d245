// The associations of a controller's pools and their capabilities.
#pragma once

#include "Association.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXPrimordialPool.h"
#include "VKR_VXStorageCapabilities.h"
#include "VKR_VXStoragePool.h"

namespace VKR {

// The capabilities class is shared with VKR_VXStoragePoolStorageCapabilities; only the type of the
// managed pool differs.
struct VKR_VXPrimordialPoolStorageCapabilities final
    : Association<"VKR_VXPrimordialPoolStorageCapabilities", Role<"ManagedElement", VKR_VXPrimordialPool>,
                  Role<"Capabilities", VKR_VXStorageCapabilities>> {
    using Association::Association;
};

// Both kinds of pool are direct parts of the array system, although one also depends on the other.
struct VKR_VXArraySystemPrimordialPool final
    : Association<"VKR_VXArraySystemPrimordialPool", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXPrimordialPool>> {
    using Association::Association;
};

// The pool is the ManagedElement and comes first, so the constructor takes it before the
// capabilities.
struct VKR_VXStoragePoolStorageCapabilities final
    : Association<"VKR_VXStoragePoolStorageCapabilities", Role<"ManagedElement", VKR_VXStoragePool>,
                  Role<"Capabilities", VKR_VXStorageCapabilities>> {
    using Association::Association;
};

// This pool class also groups the extents of the data drives, in VKR_VXStoragePoolStorageExtent.
struct VKR_VXArraySystemStoragePool final
    : Association<"VKR_VXArraySystemStoragePool", Role<"GroupComponent", VKR_VXArraySystem>,
                  Role<"PartComponent", VKR_VXStoragePool>> {
    using Association::Association;
};

/// Adds SpaceConsumed.
struct VKR_VXPrimordialPoolStoragePool final
    : Association<"VKR_VXPrimordialPoolStoragePool", Role<"Antecedent", VKR_VXPrimordialPool>,
                  Role<"Dependent", VKR_VXStoragePool>, KeyOrder::Reversed> {
    using Association::Association;

    // Asks the first end for the figure on each call instead of storing it in the association.
    CmpiInstance getInstance() const override;
};

} // namespace VKR
