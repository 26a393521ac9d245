#include "VKR_VXDiskDriveLocation.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr std::uint16_t kBayTagDescription = 20;

} // namespace

VKR_VXDiskDriveLocation::VKR_VXDiskDriveLocation(const Logger& logger, const std::string& nameSpace,
                                                 ControllerRef controller, const VorplexArrayPhysicalDisk& disk)
    : DriveInstance(logger, nameSpace, kClassName, controller, disk) {}

CmpiObjectPath VKR_VXDiskDriveLocation::getPath() const {
    const std::string position = original().hasSerialNumber() ? stripWhitespace(getSerialNumber())
                                                              : getDrivePositionKey(getControllerNumber(), original());
    return makePath({{"Name", kClassName}, {"PhysicalPosition", position}});
}

CmpiInstance VKR_VXDiskDriveLocation::getInstance() const {
    const VorplexArrayPhysicalDisk& disk = findDrive(kNotFound);
    const std::string text = readOr(lastData(), &Data::getModel, "UNKNOWN") + " Physical Drive - " + userLocation(disk);
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("Caption", text);
    instance.addProperty("Description", text);
    instance.addProperty("ElementName", text);
    instance.addProperty("ElementLocationTag", std::to_string(disk.getBay()));
    instance.addProperty("ElementLocationTagDesc", kBayTagDescription);
    return instance;
}

} // namespace VKR
