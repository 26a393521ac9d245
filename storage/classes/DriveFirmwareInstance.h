// The base of the firmware identities of a drive and its carrier. Only a drive with a serial number has them.
#pragma once

#include "DriveInstance.h"

namespace VKR {

class DriveFirmwareInstance : public DriveInstance {
public:
    CmpiObjectPath getPath() const final;
    CmpiInstance getInstance() const final;

protected:
    DriveFirmwareInstance(const Logger& logger, const std::string& nameSpace, const char* className,
                          ControllerRef controller, const VorplexArrayPhysicalDisk& disk, const char* caption);

    /// The version properties of firmware that reports a plain number, negative when it is not known.
    static void addRevisionNumber(CmpiInstance& instance, int revision);

private:
    virtual void addVersion(CmpiInstance& instance, const VorplexArrayPhysicalDisk& disk) const = 0;

    const char* _caption;
};

} // namespace VKR
