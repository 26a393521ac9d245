#include "VKR_VXDiskDrive.h"

#include "DriveStatus.h"
#include "Properties.h"

namespace VKR {
namespace {

void addWearOrAge(CmpiInstance& instance, const VorplexArrayPhysicalDisk& disk) {
    if (!disk.getSupportsGasGauge()) {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
        return;
    }
    instance.addProperty("SSDTotalPowerOnHours", disk.getTotalPowerOnHours());
    // A figure that the drive does not know is -1, which clients see as all ones.
    instance.addProperty("SSDPercentageEnduranceUsed", static_cast<std::uint64_t>(disk.getPercentEnduranceUsed()));
    instance.addProperty("SSDLifeRemaining", static_cast<std::uint64_t>(disk.getLifeRemaining()));
    instance.addProperty("SSDWearStatus", asUint16(disk.getSSDWearStatus()));
}

void addCarrierAuthentication(CmpiInstance& instance, const VorplexArrayPhysicalDisk& disk) {
    instance.addProperty("TrellDriveCarrierAuthStatus", asUint16(disk.getTrellCarrierAuthStatus()));
    if (disk.getTrellCarrierAuthStatus() == CarrierAuthStatus::Other) {
        instance.addProperty("OtherTrellDriveCarrierAuthStatus", disk.getTrellCarrierOtherAuthStatus());
    }
}

} // namespace

VKR_VXDiskDrive::VKR_VXDiskDrive(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                 const VorplexArrayPhysicalDisk& disk)
    : DriveInstance(logger, nameSpace, kClassName, controller, disk) {}

CmpiObjectPath VKR_VXDiskDrive::getPath() const {
    return makeDiskDrivePath(lastData(), getControllerNumber(), original());
}

CmpiInstance VKR_VXDiskDrive::getInstance() const {
    const VorplexArrayPhysicalDisk& disk = findDrive(kNotFoundNoBlank);
    const bool authenticatesCarriers = getController().getSupportsTrellCarrierAuthentication();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("Name", publishedSerialNumber());
    instance.addProperty("ElementName", userLocation(disk));
    addStatusReport(instance, reportDiskDriveStatus(disk, authenticatesCarriers));
    addFixedStateProperties(instance);
    addWearOrAge(instance, disk);
    instance.addProperty("DriveConfiguration", asUint16(disk.getConfiguration()));
    instance.addProperty("DriveHasMNPData", disk.hasMNPData());
    instance.addProperty("DriveInterface", asUint16(disk.getInterface()));
    instance.addProperty("DrivePlacement", asUint16(disk.getPlacement()));
    instance.addProperty("DriveRotationalSpeed", disk.getDriveRotationalSpeed());
    instance.addProperty("NegotiatedDataWidth", disk.getNegotiatedWidth());
    instance.addProperty("NegotiatedSpeed", disk.getNegotiatedSpeed());
    if (authenticatesCarriers) {
        addCarrierAuthentication(instance, disk);
    }
    return instance;
}

IdentifyResult VKR_VXDiskDrive::invokeMethod(const CmpiName& method, const CmpiArgs& args) const {
    return invokeIdentify(logger(), method, args, [this](std::uint32_t duration) {
        const VorplexArrayPhysicalDisk& disk =
            findDrive("invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location");
        return getController().identifyPhysicalDisks({disk}, duration);
    });
}

} // namespace VKR
