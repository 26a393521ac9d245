// The base of the port and the endpoint at the drive's end of one physical path.
#pragma once

#include "DriveInstance.h"

namespace VKR {

/// Describes the drive and the path as they were when the object was made.
class TargetInstance : public DriveInstance {
public:
    const std::string& getPort() const { return _path.getPort(); }
    int getPathNumber() const { return _pathNumber; }
    PathStatus getPathStatus() const { return _path.getStatus(); }

protected:
    TargetInstance(const Logger& logger, const std::string& nameSpace, const char* className, ControllerRef controller,
                   const VorplexArrayPhysicalDisk& disk, VorplexArrayPhysicalPath path, int pathNumber);

    /// The drive and the path number: "QK600SAS-9XF01:0" or, without a serial number, "1I:1:3:0".
    std::string targetKey() const;

private:
    VorplexArrayPhysicalPath _path;
    int _pathNumber;
};

} // namespace VKR
