#include "VKR_VXDiskDriveLocation.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {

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
    addCaptions(instance, text);
    instance.addProperty("ElementLocationTag", std::to_string(disk.getBay()));
    instance.addProperty("ElementLocationTagDesc", LocationCode::Bay);
    return instance;
}

} // namespace VKR
