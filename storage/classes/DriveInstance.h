// The base of every instance that belongs to one physical drive.
#pragma once

#include "ControllerInstance.h"

namespace VKR {

class DriveInstance : public ControllerInstance {
public:
    // As they were when the object was made.
    const std::string& getSerialNumber() const { return _original.getSerialNumber(); }
    int getEnclosureBoxNumber() const { return _original.getEnclosureBoxNumber(); }
    int getBay() const { return _original.getBay(); }

protected:
    // The texts for findDrive. They differ only in the blank after the comma.
    static constexpr const char* kNotFound =
        "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
    static constexpr const char* kNotFoundNoBlank =
        "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";

    DriveInstance(const Logger& logger, const std::string& nameSpace, const char* className, ControllerRef controller,
                  VorplexArrayPhysicalDisk disk);

    /// The record as it was when the object was made. Keys come from here, so they never change.
    const VorplexArrayPhysicalDisk& original() const { return _original; }
    /// Its record in the last snapshot. Fails the request with the text, which differs by class, when the drive is
    /// gone.
    const VorplexArrayPhysicalDisk& findDrive(const char* notFoundText) const;

    /// The serial number as read; empty also for one of white space only.
    std::string publishedSerialNumber() const { return _original.hasSerialNumber() ? getSerialNumber() : ""; }
    /// "Port 1I Box 1 Bay 3"
    static std::string userLocation(const VorplexArrayPhysicalDisk& disk) {
        return pathsToUserStr(disk.getPaths(), disk.getBay());
    }

private:
    VorplexArrayPhysicalDisk _original;
};

} // namespace VKR
