#include "BaseServerAssociations.h"

#include "Properties.h"

namespace VKR {

VKR_ComputerSystemPackage::VKR_ComputerSystemPackage(const Logger& logger, const std::string& nameSpace,
                                                     const VKR_ComputerSystemChassis& chassis,
                                                     const VKR_ComputerSystem& system,
                                                     const ComputerSystemMRADataObject& data)
    : Association(logger, nameSpace, chassis, system),
      _platformGUID(tryRead(data, &ComputerSystemMRADataObject::getSystemUUID)) {}

CmpiInstance VKR_ComputerSystemPackage::getInstance() const {
    CmpiInstance instance = Association::getInstance();
    if (_platformGUID) {
        instance.addProperty("PlatformGUID", *_platformGUID);
    }
    return instance;
}

VKR_SystemElementFirmwareIdentity::VKR_SystemElementFirmwareIdentity(const Logger& logger, const std::string& nameSpace,
                                                                     const SFWMRADataObject& data,
                                                                     const CmpiObjectPath& system,
                                                                     const CmpiObjectPath& firmware)
    : FirmwareAssociation(logger, nameSpace, system, firmware),
      _active(readOr(data, &SFWMRADataObject::getSFWActive, true)) {}

CmpiInstance VKR_SystemElementFirmwareIdentity::getInstance() const {
    using enum ElementSoftwareStatus;

    CmpiInstance instance = FirmwareAssociation::getInstance();
    instance.addProperty("UpgradeCondition", UpgradeCondition::OwnerUpgradeable);
    instance.addProperty("ElementSoftwareStatus", makeCmpiArray({Installed, _active ? Current : FallBack}));
    return instance;
}

} // namespace VKR
