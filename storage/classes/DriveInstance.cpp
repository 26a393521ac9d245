/*
 * Keeps a drive's record from construction and uses its serial number, box and bay to find the
 * same drive in the controller's last snapshot.
 */
#include "DriveInstance.h"

#include <utility>

namespace VKR {

DriveInstance::DriveInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                             ControllerRef controller, VorplexArrayPhysicalDisk disk)
    : ControllerInstance(logger, nameSpace, className, controller), _original(std::move(disk)) {}

const VorplexArrayPhysicalDisk& DriveInstance::findDrive(const char* notFoundText) const {
    const PhysicalDiskList& disks = getController().getLastAllPhysicalDisks();
    const int position = findPhysicalDiskInVector(getSerialNumber(), getEnclosureBoxNumber(), getBay(), disks);
    if (position < 0) {
        failAsGone(notFoundText);
    }
    // The reference points into the snapshot's list, so it must not be kept beyond the request.
    // The cast is sound because negative positions have already thrown.
    return disks[static_cast<std::size_t>(position)];
}

} // namespace VKR
