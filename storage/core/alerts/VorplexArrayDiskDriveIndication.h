// Sends the status and wear events of a physical drive.
#pragma once

#include "StorageAlertSender.h"

namespace VKR {

enum class DriveEvent {
    OK = 1,
    Failed = 2,
    Rebuilding = 3,
    PredictiveFailure = 4,
    Degraded = 5,
    WornOut = 6,
    NotAuthenticated = 7,
    WearNoticeable = 8,
    WearCritical = 9,
    WearSevere = 10,
    WearHigh = 11,
    WearOK = 12,
};

struct DriveAlert {
    /// Both are the drive's status or, in a wear alert, its wear status.
    std::uint16_t previousStatus = 0;
    std::uint16_t status = 0;
    std::string firmwareRevision;
    std::string location;
    std::string physicalLocation;
    std::string controllerLocation;
    std::string serialNumber;
    std::string model;
    std::int32_t controllerIndex = 0;
    std::int32_t driveIndex = 0;
    std::uint16_t driveInterface = 0;
    std::uint16_t failureCode = 0;
    std::int32_t busNumber = 0;
    std::string lastFailure;
    std::string failureDescription;
    std::string element;
};

class VorplexArrayDiskDriveIndication : public StorageAlertSender {
public:
    VorplexArrayDiskDriveIndication(const Logger& logger, const std::string& nameSpace);

    /// Sends nothing for a sound drive that loses one of its paths, or gets it back.
    void sendIndication(DriveEvent event, const DriveAlert& alert, const CmpiContext& context) const;
};

} // namespace VKR
