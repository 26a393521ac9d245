#include "VorplexArrayLogicalDisk.h"

#include "Counterpart.h"
#include "TextTable.h"

#include <algorithm>
#include <unordered_set>

int VorplexArrayLogicalDisk::getReplacedDiskID(int spareId) const {
    const auto found = std::ranges::find(_readings->replacements, spareId, &DiskReplacement::spare);
    return found == _readings->replacements.end() ? kNoDisk : found->replaced;
}

PhysicalDiskList VorplexArrayLogicalDisk::logicalToAllPhysicals(const PhysicalDiskList& disks) const {
    std::vector<VorplexArrayPhysicalDisk> members;
    std::unordered_set<int> seen;
    for (const std::vector<int>* ids : {&getDataDisks(), &getSpareDisks()}) {
        for (const int id : *ids) {
            const int position = disks.positionOfId(id);
            if (position >= 0 && seen.insert(id).second) {
                members.push_back(disks[static_cast<std::size_t>(position)]);
            }
        }
    }
    return PhysicalDiskList(std::move(members));
}

ChangeMask<LogicalDiskChange> VorplexArrayLogicalDisk::compare(const LogicalDiskList& last, unsigned& index) const {
    using Change = LogicalDiskChange;
    return compareWithCounterpart<Change>(*this, last, index, [this](auto& mask, const VorplexArrayLogicalDisk& old) {
        mask.setIf(getTotalBlocks() != old.getTotalBlocks(), Change::TotalBlocks);
        mask.setIf(getDriveLabel() != old.getDriveLabel(), Change::DriveLabel);
        mask.setIf(getTolerance() != old.getTolerance(), Change::Tolerance);
        mask.setIf(getStatus() != old.getStatus(), Change::Status);
    });
}

const char* VorplexArrayLogicalDisk::statusToStr(LogicalDiskStatus status) {
    using Status = LogicalDiskStatus;
    return textOf(status,
                  {{Status::OK, "OK"},
                   {Status::Failed, "Failed"},
                   {Status::AllPathsFailed, "All Paths Failed"},
                   {Status::Recovering, "Recovering"},
                   {Status::ReadyToRebuild, "Ready to Rebuild"},
                   {Status::Rebuilding, "Rebuilding"},
                   {Status::PathFailed, "Path Failed"}},
                  status >= Status::FirstExtended ? "Needs Attention" : "Unknown");
}

const char* VorplexArrayLogicalDisk::toleranceToStr(VorplexArrayLogicalToleranceEnum tolerance) {
    using Level = VorplexArrayLogicalToleranceEnum;
    return textOf(tolerance, {{Level::RAID0, "RAID 0"},
                              {Level::RAID1, "RAID 1"},
                              {Level::RAID10, "RAID 10"},
                              {Level::RAID4, "RAID 4"},
                              {Level::RAID5, "RAID 5"},
                              {Level::RAID1E, "RAID 1E"},
                              {Level::RAID6, "RAID 6"},
                              {Level::RAID50, "RAID 50"},
                              {Level::RAID60, "RAID 60"}});
}

int findLogicalDiskInVector(const std::string& serialNumber, const LogicalDiskList& logicalDisks) {
    return logicalDisks.positionOf(serialNumber);
}

LogicalDiskList findNewVXLogicalDisks(const LogicalDiskList& last, const LogicalDiskList& fresh) {
    return fresh.without(last);
}

LogicalDiskList findRemovedVXLogicalDisks(const LogicalDiskList& last, const LogicalDiskList& fresh) {
    return last.without(fresh);
}
