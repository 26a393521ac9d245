#include "TargetInstance.h"

#include "Identity.h"

#include <utility>

namespace VKR {

TargetInstance::TargetInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                               ControllerRef controller, const VorplexArrayPhysicalDisk& disk,
                               VorplexArrayPhysicalPath path, int pathNumber)
    : DriveInstance(logger, nameSpace, className, controller, disk), _path(std::move(path)), _pathNumber(pathNumber) {}

std::string TargetInstance::targetKey() const {
    const std::string drive =
        original().hasSerialNumber() ? getDriveSerialKey(original()) : getPort() + ':' + getDriveBayKey(original());
    return drive + ':' + std::to_string(_pathNumber);
}

} // namespace VKR
