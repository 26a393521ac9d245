// The template of the associations between an element and the firmware that it runs.
#pragma once

#include "Association.h"
#include "Properties.h"

namespace VKR {

template <FixedString ClassName, class First, class Second, KeyOrder Order = KeyOrder::AsDeclared>
class ElementFirmware : public Association<ClassName, First, Second, Order> {
public:
    using Association<ClassName, First, Second, Order>::Association;

    CmpiInstance getInstance() const override {
        CmpiInstance instance = AssociationBase::getInstance();
        instance.addProperty("ElementSoftwareStatus",
                             makeCmpiArray({ElementSoftwareStatus::Current, ElementSoftwareStatus::Installed}));
        instance.addProperty("UpgradeCondition", UpgradeCondition::OwnerUpgradeable);
        return instance;
    }
};

} // namespace VKR
