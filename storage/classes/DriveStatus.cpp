/*
 * Turns a drive's status into a health state, an operational status, a text and, for some
 * statuses, a vendor detail with its own code and text. The general map handles the common
 * statuses first and then splits the rest at FirstExtended. The disk drive's map settles two
 * special cases, filters by the order of the enumerators, and hands what is left to the general
 * map.
 */
#include "DriveStatus.h"

#include "Properties.h"

namespace VKR {
namespace {

using Status = operationalStatus;

constexpr const char* kOperating = "Physical Disk is operating properly";
constexpr const char* kPredictedToFail = "Physical Disk is predicted to fail.";
constexpr const char* kFailed = "Physical Disk has failed.";

StatusReport unknown() {
    return {HealthState::Unknown, Status::Unknown, "Physical Disk Unknown"};
}

StatusReport::Detail detail(DiskStatus status, const char* text) {
    return {asUint16(status), text};
}

// Only reached for statuses from FirstExtended upwards that reportDriveStatus has not already
// handled; the default covers those without a text.
const char* extendedText(DiskStatus status) {
    switch (status) {
    case DiskStatus::EraseQueued:
        return "Physical Disk has secure erase queued.";
    case DiskStatus::Erasing:
        return "Physical Disk has secure erase in progress.";
    case DiskStatus::EraseCompleted:
        return "Physical Disk has completed secure erase.";
    case DiskStatus::OnePathFailed:
        return "Physical Disk has had a failure on one of its paths.";
    default:
        return "Physical Disk has unknown extended status.";
    }
}

} // namespace

StatusReport reportDriveStatus(DiskStatus status) {
    switch (status) {
    case DiskStatus::OK:
        return {HealthState::OK, Status::OK, kOperating};
    case DiskStatus::PredictiveFailure:
        return {HealthState::Degraded, Status::PredictiveFailure, kPredictedToFail};
    case DiskStatus::Failed:
        return {HealthState::CriticalFailure, Status::Error, kFailed};
    case DiskStatus::AllPathsFailed:
        // It has no code of its own in the vendor range.
        return {HealthState::CriticalFailure, Status::Error, kFailed,
                detail(DiskStatus::OnePathFailed, "Physical Disk has had a failure on all of its paths.")};
    case DiskStatus::Rebuilding:
        // A rebuild leaves the drive healthy and operating; only the detail tells that it is going
        // on.
        return {HealthState::OK, Status::OK, kOperating, detail(status, "Physical Disk data is being rebuilt.")};
    default:
        break;
    }
    // Relies on the enumerators' order. A status with no case above is unknown when it lies below
    // FirstExtended, and degraded with a detail from there on.
    if (status < DiskStatus::FirstExtended) {
        return unknown();
    }
    return {HealthState::Degraded, Status::Degraded, "Physical Disk is degraded.",
            detail(status, extendedText(status))};
}

StatusReport reportDiskDriveStatus(const VorplexArrayPhysicalDisk& disk, bool authenticatesCarriers) {
    const DiskStatus status = disk.getStatus();
    // Both conditions must hold. A worn-out status from a drive without a gas gauge falls through
    // to the last line, as does NotAuthenticated when carriers are not authenticated.
    if (status == DiskStatus::WornOut && disk.getSupportsGasGauge()) {
        return {HealthState::Degraded, Status::PredictiveFailure, kPredictedToFail,
                detail(status, "A Solid State wear out has occurred.")};
    }
    if (status == DiskStatus::NotAuthenticated && authenticatesCarriers) {
        return {HealthState::Degraded, Status::Degraded, "Physical Disk has Degraded.",
                detail(status, "The physical drive was not able to be authenticated and could not be validated.")};
    }
    // Also depends on the enumerators' order: Rebuilding itself still reaches the general map, and
    // only what comes after it is cut off. A status inserted before Rebuilding would therefore be
    // passed on.
    return status > DiskStatus::Rebuilding ? unknown() : reportDriveStatus(status);
}

} // namespace VKR
