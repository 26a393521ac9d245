// The base of every instance that belongs to one logical drive.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class LogicalDriveInstance : public ControllerInstance {
public:
    const std::string& getSerialNumber() const { return _original.getSerialNumber(); }

protected:
    LogicalDriveInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                         ControllerRef controller, VorplexArrayLogicalDisk logicalDisk);

    /// The record as it was when the object was made. Keys come from here, so they never change.
    const VorplexArrayLogicalDisk& original() const { return _original; }
    /// Its position in the last snapshot; negative when the logical drive is gone.
    int lastPosition() const;
    /// Its record in the last snapshot, or null.
    const VorplexArrayLogicalDisk* lastRecord() const;
    /// The same, but fails the request when the logical drive is gone.
    const VorplexArrayLogicalDisk& findLogicalDrive() const;

private:
    VorplexArrayLogicalDisk _original;
};

} // namespace VKR
