#include "VKR_VXStorageVolume.h"

#include "FaultTolerance.h"
#include "Properties.h"
#include "StatusReport.h"

namespace VKR {
namespace {

using Status = operationalStatus;

constexpr std::uint16_t kNameFormat = 2;

StatusReport reportStatus(LogicalDiskStatus status) {
    constexpr const char* kFailed = "Logical Disk has failed.";
    switch (status) {
    case LogicalDiskStatus::OK:
        return {HealthState::OK, Status::OK, "Logical Disk is operating properly"};
    case LogicalDiskStatus::Failed:
        return {HealthState::CriticalFailure, Status::Error, kFailed};
    case LogicalDiskStatus::AllPathsFailed:
        return {HealthState::CriticalFailure, Status::Error, kFailed,
                StatusReport::Detail{asUint16(LogicalDiskStatus::PathFailed),
                                     "Logical Disk has had a failure on all of the paths to its physical drives."}};
    default:
        break;
    }
    if (status < LogicalDiskStatus::FirstExtended) {
        return {HealthState::Unknown, Status::Unknown, "Logical Disk Unknown"};
    }
    const std::string text = VorplexArrayLogicalDisk::statusToStr(status);
    return {HealthState::Degraded, Status::Degraded, "Logical Disk is degraded",
            StatusReport::Detail{asUint16(status), "Logical Disk Extended Status: " + text}};
}

bool isRebuilding(LogicalDiskStatus status) {
    return status == LogicalDiskStatus::Recovering || status == LogicalDiskStatus::ReadyToRebuild ||
           status == LogicalDiskStatus::Rebuilding;
}

void addRedundancy(CmpiInstance& instance, VorplexArrayLogicalToleranceEnum tolerance) {
    instance.addProperty("NoSinglePointOfFailure", hasNoSinglePointOfFailure(tolerance));
    if (const std::optional<Redundancy> redundancy = getRedundancy(tolerance)) {
        instance.addProperty("DataRedundancy", redundancy->data);
        instance.addProperty("PackageRedundancy", redundancy->package);
    }
}

} // namespace

VKR_VXStorageVolume::VKR_VXStorageVolume(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                         const VorplexArrayLogicalDisk& logicalDisk)
    : LogicalDriveInstance(logger, nameSpace, kClassName, controller, logicalDisk) {}

CmpiObjectPath VKR_VXStorageVolume::getPath() const {
    return makeStorageVolumePath(lastData(), getControllerNumber(), original());
}

CmpiInstance VKR_VXStorageVolume::getInstance() const {
    const VorplexArrayLogicalDisk& volume = findLogicalDrive();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("Name", volume.getSerialNumber());
    instance.addProperty("NameFormat", kNameFormat);
    instance.addProperty("ConsumableBlocks", std::uint64_t{0});
    instance.addProperty("BlockSize", std::uint64_t{volume.getBlockSize()});
    instance.addProperty("DeltaReservation", std::uint8_t{0});
    instance.addProperty("NumberOfBlocks", volume.getTotalBlocks());
    instance.addProperty("IsBasedOnUnderlyingRedundancy", false);
    instance.addProperty("FaultTolerance", asUint16(volume.getTolerance()));
    instance.addProperty("ElementName", getLogicalDriveCaption(volume));
    addRedundancy(instance, volume.getTolerance());
    addStatusReport(instance, reportStatus(volume.getStatus()));
    addFixedStateProperties(instance);
    addExtentStatus(instance, isRebuilding(volume.getStatus()));
    addIfNotEmpty(instance, "OSName", volume.getOSName());
    instance.addProperty("StripeSize", static_cast<std::uint32_t>(volume.getStripeSize()));
    instance.addProperty("Accelerator", asUint16(volume.getAcceleratorStatus()));
    instance.addProperty("Deleteable", volume.getDeleteable());
    if (volume.getPercentComplete() > 0) {
        instance.addProperty("PercentComplete", asUint16(volume.getPercentComplete()));
    }
    logger().info("logical volume instance %ld last physicals %d", long{lastPosition()},
                  static_cast<int>(volume.getLastAllPhysicalDisks().size()));
    return instance;
}

IdentifyResult VKR_VXStorageVolume::invokeMethod(const CmpiName& method, const CmpiArgs& args) const {
    return invokeIdentify(logger(), method, args, [this](std::uint32_t duration) {
        const VorplexArrayLogicalDisk* volume = lastRecord();
        if (!volume) {
            return -1;
        }
        const PhysicalDiskList members = volume->logicalToAllPhysicals(getController().getAllPhysicalDisks());
        return getController().identifyPhysicalDisks(members, duration);
    });
}

} // namespace VKR
