#include "VKR_VXMediaAccessStatData.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

using Statistics = VorplexArrayDiskStatistics;

} // namespace

VKR_VXMediaAccessStatData::VKR_VXMediaAccessStatData(const Logger& logger, const std::string& nameSpace,
                                                     ControllerRef controller, const VorplexArrayPhysicalDisk& disk)
    : DriveInstance(logger, nameSpace, kClassName, controller, disk) {}

CmpiObjectPath VKR_VXMediaAccessStatData::getPath() const {
    // Clients know the first controller's bays without its number; on the others it keeps equal bays apart.
    const bool bayAlone = !original().hasSerialNumber() && getControllerNumber() == 1;
    const std::string key = bayAlone ? getDriveBayKey(original()) : getDriveKey(getControllerNumber(), original());
    return makePath({{"InstanceID", classQualified(key)}});
}

CmpiInstance VKR_VXMediaAccessStatData::getInstance() const {
    const VorplexArrayPhysicalDisk& disk = findDrive(kNotFoundNoBlank);
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("SampleInterval", makeCmpiDateTime(0, /*interval=*/true));
    instance.addProperty("ElementName", userLocation(disk));
    const Statistics statistics = disk.getDiskStatistics();
    for (std::size_t i = 0; i < statistics.counters.size(); ++i) {
        if (statistics.counters[i] != Statistics::kNotReported) {
            instance.addProperty(Statistics::kNames[i], statistics.counters[i]);
        }
    }
    return instance;
}

} // namespace VKR
