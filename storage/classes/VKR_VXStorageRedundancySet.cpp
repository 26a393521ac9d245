#include "VKR_VXStorageRedundancySet.h"

#include "Properties.h"

namespace VKR {
namespace {

constexpr std::uint16_t kNoLoadBalancing = 2;
constexpr std::uint16_t kLimitedSparing = 5;

} // namespace

VKR_VXStorageRedundancySet::VKR_VXStorageRedundancySet(const Logger& logger, const std::string& nameSpace,
                                                       ControllerRef controller,
                                                       const VorplexArrayLogicalDisk& logicalDisk)
    : LogicalDriveInstance(logger, nameSpace, kClassName, controller, logicalDisk) {}

CmpiObjectPath VKR_VXStorageRedundancySet::getPath() const {
    return makePath({{"InstanceID", classQualified(getSerialNumber())}});
}

CmpiInstance VKR_VXStorageRedundancySet::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", "Storage Redundancy Set");
    instance.addProperty("RedundancyStatus", _status);
    instance.addProperty("LoadBalanceAlgorithm", kNoLoadBalancing);
    instance.addProperty("MinNumberNeeded", std::uint32_t{0});
    instance.addProperty("MaxNumberSupported", std::uint32_t{0});
    instance.addProperty("TypeOfSet", makeUint16Array({kLimitedSparing}));
    return instance;
}

void VKR_VXStorageRedundancySet::manageDynamic(bool indicationsEnabled) {
    logger().info("manageDynamic()");
    if (indicationsEnabled) {
        logger().info("indications enabled");
    }
    const VorplexArrayLogicalDisk* volume = lastRecord();
    const bool spareAvailable = volume != nullptr && volume->getAtLeastOneSpareAvailable();
    const RedundancyStatus status =
        spareAvailable ? RedundancyStatus::FullyRedundant : RedundancyStatus::RedundancyLost;
    if (status == _status) {
        return;
    }
    logger().info("Redundancy State change, Old: %d New: %d", asInt(_status), asInt(status));
    if (indicationsEnabled) {
        logger().info("Send Redundancy State change, Old: %d New: %d", asInt(_status), asInt(status));
    }
    _status = status;
}

} // namespace VKR
