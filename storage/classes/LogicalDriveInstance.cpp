/*
 * Keeps a logical drive's record from construction and looks up its current state in the last
 * snapshot by serial number alone, as a position, a pointer or a reference.
 */
#include "LogicalDriveInstance.h"

#include <utility>

namespace VKR {

LogicalDriveInstance::LogicalDriveInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                                           ControllerRef controller, VorplexArrayLogicalDisk logicalDisk)
    : ControllerInstance(logger, nameSpace, className, controller), _original(std::move(logicalDisk)) {}

int LogicalDriveInstance::lastPosition() const {
    return findLogicalDiskInVector(getSerialNumber(), getController().getLastLogicalDisks());
}

const VorplexArrayLogicalDisk* LogicalDriveInstance::lastRecord() const {
    return getController().getLastLogicalDisks().find(getSerialNumber());
}

const VorplexArrayLogicalDisk& LogicalDriveInstance::findLogicalDrive() const {
    const VorplexArrayLogicalDisk* record = lastRecord();
    // For callers that cannot go on without the record; those that can should test lastRecord for
    // null instead. failAsGone does not return, so the dereference below never sees null.
    if (!record) {
        failAsGone("getInstance, findLogicalDiskInVector could not find logical based on serial #");
    }
    return *record;
}

} // namespace VKR
