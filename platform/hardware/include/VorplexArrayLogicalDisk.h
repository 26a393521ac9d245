// A logical drive, as its controller reports it.
#pragma once

#include "ChangeMask.h"
#include "ElementList.h"
#include "VorplexArrayPhysicalDisk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class VorplexArrayLogicalDiskStatusEnum : std::int32_t {
    OK = 2,
    Failed = 3,
    AllPathsFailed = 4,
    /// From here up a status is an extended one: the logical drive works, but is degraded.
    FirstExtended = 0x8000,
    Recovering = 0x8004,
    ReadyToRebuild = 0x8008,
    Rebuilding = 0x8009,
    PathFailed = 0x800D,
};
using LogicalDiskStatus = VorplexArrayLogicalDiskStatusEnum;

enum class VorplexArrayLogicalToleranceEnum : std::int32_t {
    RAID0 = 1,
    RAID1 = 2,
    RAID10 = 3,
    RAID4 = 4,
    RAID5 = 5,
    RAID1E = 6,
    RAID6 = 7,
    RAID50 = 8,
    RAID60 = 9,
};

/// Published as read.
enum class AcceleratorStatus : std::int32_t {};

enum class LogicalDiskChange : std::uint32_t {
    NoCounterpart = 0x1,
    TotalBlocks = 0x2,
    DriveLabel = 0x4,
    Tolerance = 0x8,
    Status = 0x10,
};

/// A spare that stands in for a drive, both by their ids.
struct DiskReplacement {
    int spare = 0;
    int replaced = 0;

    bool operator==(const DiskReplacement&) const = default;
};

struct LogicalDiskReadings {
    std::string serialNumber;
    std::uint32_t logicalVolumeNumber = 0;
    std::string driveLabel;
    std::string osName;
    LogicalDiskStatus status{};
    VorplexArrayLogicalToleranceEnum tolerance{};
    std::uint32_t blockSize = 0;
    std::uint64_t totalBlocks = 0;
    std::uint64_t consumedPhysicalBytes = 0;
    std::uint64_t stripeSize = 0;
    AcceleratorStatus acceleratorStatus{};
    bool deleteable = false;
    int percentComplete = 0;
    std::vector<int> dataDisks;
    std::vector<int> spareDisks;
    bool atLeastOneSpareAvailable = false;
    std::vector<DiskReplacement> replacements;

    bool operator==(const LogicalDiskReadings&) const = default;
};

class VorplexArrayLogicalDisk;
using LogicalDiskList = ElementList<VorplexArrayLogicalDisk>;

/// A value that is cheap to copy. getDataDisks and getSpareDisks give drive ids, which may name absent drives.
class VorplexArrayLogicalDisk {
public:
    /// The serial number.
    using Identity = std::string;

    static constexpr int kNoDisk = -1;

    explicit VorplexArrayLogicalDisk(LogicalDiskReadings readings)
        : _readings(std::make_shared<LogicalDiskReadings>(std::move(readings))) {}

    const Identity& identity() const { return _readings->serialNumber; }

    const std::string& getSerialNumber() const { return _readings->serialNumber; }
    std::uint32_t getLogicalVolumeNumber() const { return _readings->logicalVolumeNumber; }
    const std::string& getDriveLabel() const { return _readings->driveLabel; }
    const std::string& getOSName() const { return _readings->osName; }
    LogicalDiskStatus getStatus() const { return _readings->status; }
    VorplexArrayLogicalToleranceEnum getTolerance() const { return _readings->tolerance; }
    std::uint32_t getBlockSize() const { return _readings->blockSize; }
    std::uint64_t getTotalBlocks() const { return _readings->totalBlocks; }
    std::uint64_t getConsumedPhysicalBytes() const { return _readings->consumedPhysicalBytes; }
    std::uint64_t getStripeSize() const { return _readings->stripeSize; }
    AcceleratorStatus getAcceleratorStatus() const { return _readings->acceleratorStatus; }
    bool getDeleteable() const { return _readings->deleteable; }
    int getPercentComplete() const { return _readings->percentComplete; }
    const std::vector<int>& getDataDisks() const { return _readings->dataDisks; }
    const std::vector<int>& getSpareDisks() const { return _readings->spareDisks; }
    bool getAtLeastOneSpareAvailable() const { return _readings->atLeastOneSpareAvailable; }

    /// The id of the drive that the spare stands in for, or kNoDisk.
    int getReplacedDiskID(int spareId) const;
    /// The members among `disks`, each once: the data drives in the order of their list, then the spares.
    PhysicalDiskList logicalToAllPhysicals(const PhysicalDiskList& disks) const;

    /// The members that a caller has stored. A fresh record has none.
    const PhysicalDiskList& getLastAllPhysicalDisks() const { return _lastMembers; }
    void setLastAllPhysicalDisks(const PhysicalDiskList& members) { _lastMembers = members; }

    /// Compares with the counterpart in `last` and sets `index` to its position.
    ChangeMask<LogicalDiskChange> compare(const LogicalDiskList& last, unsigned& index) const;
    /// Whether all readings are the same, also those that have no change bit.
    bool operator==(const VorplexArrayLogicalDisk& other) const { return *_readings == *other._readings; }

    static const char* statusToStr(LogicalDiskStatus status);
    static const char* toleranceToStr(VorplexArrayLogicalToleranceEnum tolerance);

private:
    std::shared_ptr<const LogicalDiskReadings> _readings;
    PhysicalDiskList _lastMembers;
};

/// The logical drive's position, or -1.
int findLogicalDiskInVector(const std::string& serialNumber, const LogicalDiskList& logicalDisks);
LogicalDiskList findNewVXLogicalDisks(const LogicalDiskList& last, const LogicalDiskList& fresh);
LogicalDiskList findRemovedVXLogicalDisks(const LogicalDiskList& last, const LogicalDiskList& fresh);
