// The template of the associations between an element and the firmware that it runs.
#pragma once

#include "Association.h"

#include <cstdint>

namespace VKR {

template <FixedString ClassName, class First, class Second, KeyOrder Order = KeyOrder::AsDeclared>
class ElementFirmware : public Association<ClassName, First, Second, Order> {
public:
    using Association<ClassName, First, Second, Order>::Association;

    CmpiInstance getInstance() const override {
        CmpiInstance instance = AssociationBase::getInstance();
        instance.addProperty("ElementSoftwareStatus", makeUint16Array({kCurrent, kInstalled}));
        instance.addProperty("UpgradeCondition", kOwnerUpgradeable);
        return instance;
    }

private:
    static constexpr std::uint16_t kCurrent = 2;
    static constexpr std::uint16_t kInstalled = 6;
    static constexpr std::uint16_t kOwnerUpgradeable = 3;
};

} // namespace VKR
