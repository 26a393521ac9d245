#include "VKR_VXStorageSetting.h"

#include "FaultTolerance.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr std::uint16_t kNotChangeable = 0;

/// A logical drive has exactly one level, so its goal is also its highest and its lowest value.
void addGoal(CmpiInstance& instance, const std::string& name, const CmpiData& value) {
    for (const char* suffix : {"Goal", "Max", "Min"}) {
        instance.addProperty(name + suffix, value);
    }
}

} // namespace

VKR_VXStorageSetting::VKR_VXStorageSetting(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                           const VorplexArrayLogicalDisk& logicalDisk)
    : LogicalDriveInstance(logger, nameSpace, kClassName, controller, logicalDisk) {}

CmpiObjectPath VKR_VXStorageSetting::getPath() const {
    return makePath({{"InstanceID", classQualified(getSerialNumber())}});
}

CmpiInstance VKR_VXStorageSetting::getInstance() const {
    const VorplexArrayLogicalToleranceEnum tolerance = findLogicalDrive().getTolerance();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ChangeableType", kNotChangeable);
    addGoal(instance, "DeltaReservation", std::uint8_t{0});
    instance.addProperty("ElementName", VorplexArrayLogicalDisk::toleranceToStr(tolerance));
    instance.addProperty("NoSinglePointOfFailure", hasNoSinglePointOfFailure(tolerance));
    if (const std::optional<Redundancy> redundancy = getRedundancy(tolerance)) {
        addGoal(instance, "DataRedundancy", redundancy->data);
        addGoal(instance, "PackageRedundancy", redundancy->package);
    }
    return instance;
}

} // namespace VKR
