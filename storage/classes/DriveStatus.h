// The map from a drive's status to what its disk drive and its extent publish.
#pragma once

#include "StatusReport.h"
#include "VorplexArrayPhysicalDisk.h"

namespace VKR {

/// An extended status without a meaning of its own counts as degraded.
StatusReport reportDriveStatus(DiskStatus status);

/// The same, but the disk drive knows wear-out and failed authentication where the hardware can report them, and calls
/// every other status past Rebuilding unknown.
StatusReport reportDiskDriveStatus(const VorplexArrayPhysicalDisk& disk, bool authenticatesCarriers);

} // namespace VKR
