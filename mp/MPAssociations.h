// The associations that link the processors' instances with each other and with the computer system, by their paths.
#pragma once

#include "Association.h"
#include "Properties.h"

namespace VKR {

template <FixedString ClassName, FixedString FirstRole, FixedString SecondRole, KeyOrder Order = KeyOrder::AsDeclared>
using PathAssociation =
    Association<ClassName, Role<FirstRole, CmpiObjectPath>, Role<SecondRole, CmpiObjectPath>, Order>;

/// Processor, controller.
struct VKR_MPControllerMP final : Traced<PathAssociation<"VKR_MPControllerMP", "GroupComponent", "PartComponent">> {
    using Traced::Traced;
};

/// Firmware, processor.
struct VKR_MPElementFirmwareIdentity final
    : Traced<PathAssociation<"VKR_MPElementFirmwareIdentity", "Antecedent", "Dependent">> {
    using Traced::Traced;

    CmpiInstance getInstance() const override {
        using enum ElementSoftwareStatus;

        CmpiInstance instance = Traced::getInstance();
        instance.addProperty("UpgradeCondition", UpgradeCondition::OwnerUpgradeable);
        instance.addProperty("ElementSoftwareStatus", makeCmpiArray({Installed, Current}));
        return instance;
    }
};

/// Firmware, processor.
struct VKR_MPInstalledFirmwareIdentity final
    : Traced<PathAssociation<"VKR_MPInstalledFirmwareIdentity", "InstalledSoftware", "System", KeyOrder::Reversed>> {
    using Traced::Traced;
};

/// Computer system, collection.
struct VKR_MPHostedCollection final : Traced<PathAssociation<"VKR_MPHostedCollection", "Antecedent", "Dependent">> {
    using Traced::Traced;
};

/// Computer system, processor.
struct VKR_MPComponentCS final : Traced<PathAssociation<"VKR_MPComponentCS", "GroupComponent", "PartComponent">> {
    using Traced::Traced;
};

/// Computer system, view.
struct VKR_MPScopedConsolidatedStatusView final
    : PathAssociation<"VKR_MPScopedConsolidatedStatusView", "Antecedent", "Dependent", KeyOrder::Reversed> {
    using Association::Association;
};

} // namespace VKR
