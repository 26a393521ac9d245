/*
 * Completes the associations of logical drives that need more than their two references. Each
 * override first lets the base build the instance and then adds its own properties.
 */
#include "VolumeAssociations.h"

namespace VKR {
namespace {

constexpr std::uint16_t kReadWrite = 2;
constexpr std::uint16_t kIsCurrent = 1;
constexpr std::uint16_t kIsDefault = 1;

} // namespace

// The number belongs to the link, so it is kept here while the base takes the two ends.
VKR_VXSCSIProtocolControllerStorageVolume::VKR_VXSCSIProtocolControllerStorageVolume(
    const Logger& logger, const std::string& nameSpace, const VKR_VXSCSIProtocolController& protocolController,
    const VKR_VXStorageVolume& volume, std::uint32_t logicalVolumeNumber)
    : Association(logger, nameSpace, protocolController, volume), _logicalVolumeNumber(logicalVolumeNumber) {}

CmpiInstance VKR_VXSCSIProtocolControllerStorageVolume::getInstance() const {
    CmpiInstance instance = Association::getInstance();
    instance.addProperty("DeviceAccess", kReadWrite);
    // Sent as decimal text, not as a number: 12 becomes "12".
    instance.addProperty("DeviceNumber", std::to_string(_logicalVolumeNumber));
    return instance;
}

CmpiInstance VKR_VXStorageVolumeStorageSetting::getInstance() const {
    CmpiInstance instance = Association::getInstance();
    instance.addProperty("IsCurrent", kIsCurrent);
    instance.addProperty("IsDefault", kIsDefault);
    return instance;
}

CmpiInstance VKR_VXStoragePoolStorageVolume::getInstance() const {
    // Sums over the whole controller, so drives that consume 100 and 200 bytes give 300 in each
    // volume's association; with no drives it is 0.
    std::uint64_t consumed = 0;
    for (const VorplexArrayLogicalDisk& logicalDisk : firstEnd().getController().getLastLogicalDisks()) {
        consumed += logicalDisk.getConsumedPhysicalBytes();
    }
    CmpiInstance instance = Association::getInstance();
    instance.addProperty("SpaceConsumed", consumed);
    return instance;
}

} // namespace VKR
