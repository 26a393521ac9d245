// The associations from the computer system to its operating system, chassis, providers and firmware.
#pragma once

#include "Association.h"
#include "SFWMRA.h"
#include "VKR_ComputerSystem.h"
#include "VKR_ComputerSystemChassis.h"
#include "VKR_OperatingSystem.h"
#include "VKR_VKRSoftwareIdentity.h"

#include <optional>

namespace VKR {

struct VKR_RunningOS final
    : Association<"VKR_RunningOS", Role<"Antecedent", VKR_OperatingSystem>, Role<"Dependent", VKR_ComputerSystem>> {
    using Association::Association;
};

struct VKR_InstalledOS final : Association<"VKR_InstalledOS", Role<"PartComponent", VKR_OperatingSystem>,
                                           Role<"GroupComponent", VKR_ComputerSystem>> {
    using Association::Association;
};

class VKR_ComputerSystemPackage final
    : public Association<"VKR_ComputerSystemPackage", Role<"Antecedent", VKR_ComputerSystemChassis>,
                         Role<"Dependent", VKR_ComputerSystem>> {
public:
    VKR_ComputerSystemPackage(const Logger& logger, const std::string& nameSpace,
                              const VKR_ComputerSystemChassis& chassis, const VKR_ComputerSystem& system,
                              const ComputerSystemMRADataObject& data);

    CmpiInstance getInstance() const override;

private:
    std::optional<std::string> _platformGUID;
};

struct VKR_VKRInstalledSoftwareIdentity final
    : Association<"VKR_VKRInstalledSoftwareIdentity", Role<"InstalledSoftware", VKR_VKRSoftwareIdentity>,
                  Role<"System", VKR_ComputerSystem>> {
    using Association::Association;
};

/// Its ends are paths, because the firmware is also published when the computer system could not be read.
template <FixedString ClassName, FixedString SystemRole, FixedString FirmwareRole,
          KeyOrder Order = KeyOrder::AsDeclared>
class FirmwareAssociation
    : public Traced<
          Association<ClassName, Role<SystemRole, CmpiObjectPath>, Role<FirmwareRole, CmpiObjectPath>, Order>> {
public:
    using FirmwareAssociation::Traced::Traced;

    CmpiObjectPath getAssociatedPath(const CmpiObjectPath& path) const override {
        this->logger().info("getAssociatedPath()");
        return CmpiManagedInstanceAssociation::getAssociatedPath(path);
    }
};

class VKR_SystemElementFirmwareIdentity final
    : public FirmwareAssociation<"VKR_SystemElementFirmwareIdentity", "Dependent", "Antecedent", KeyOrder::Reversed> {
public:
    VKR_SystemElementFirmwareIdentity(const Logger& logger, const std::string& nameSpace, const SFWMRADataObject& data,
                                      const CmpiObjectPath& system, const CmpiObjectPath& firmware);

    CmpiInstance getInstance() const override;

private:
    bool _active;
};

struct VKR_SystemInstalledFirmwareIdentity final
    : FirmwareAssociation<"VKR_SystemInstalledFirmwareIdentity", "System", "InstalledSoftware"> {
    using FirmwareAssociation::FirmwareAssociation;
};

} // namespace VKR
