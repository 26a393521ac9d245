#include "VorplexArrayPhysicalDisk.h"

#include "Counterpart.h"
#include "Properties.h"
#include "TextTable.h"

ChangeMask<DiskChange> VorplexArrayPhysicalDisk::compare(const PhysicalDiskList& last, unsigned& index) const {
    using Change = DiskChange;
    return compareWithCounterpart<Change>(*this, last, index, [this](auto& mask, const VorplexArrayPhysicalDisk& old) {
        mask.setIf(getBox() != old.getBox(), Change::Box);
        mask.setIf(getBay() != old.getBay(), Change::Bay);
        mask.setIf(getStatus() != old.getStatus(), Change::Status);
        mask.setIf(getConfiguration() != old.getConfiguration(), Change::Configuration);
        mask.setIf(hasMNPData() != old.hasMNPData(), Change::HasMNPData);
        mask.setIf(getRemainingBlocks() != old.getRemainingBlocks(), Change::RemainingBlocks);
        mask.setIf(getIsActiveSpare() != old.getIsActiveSpare(), Change::ActiveSpare);
        mask.setIf(getPaths() != old.getPaths(), Change::Paths);
        mask.setIf(getSSDWearStatus() != old.getSSDWearStatus(), Change::SSDWearStatus);
    });
}

const char* VorplexArrayPhysicalDisk::diskStatusToStr(DiskStatus status) {
    return textOf(status, {{DiskStatus::OK, "OK"},
                           {DiskStatus::PredictiveFailure, "Predictive Failure"},
                           {DiskStatus::Failed, "Failed"},
                           {DiskStatus::AllPathsFailed, "All Paths Failed"},
                           {DiskStatus::EraseQueued, "Erase Queued"},
                           {DiskStatus::Erasing, "Erasing"},
                           {DiskStatus::EraseCompleted, "Erase Completed"},
                           {DiskStatus::OnePathFailed, "One Path Failed"},
                           {DiskStatus::Rebuilding, "Rebuilding"},
                           {DiskStatus::WornOut, "Worn Out"},
                           {DiskStatus::NotAuthenticated, "Not Authenticated"}});
}

const char* VorplexArrayPhysicalDisk::diskConfigToStr(DiskConfiguration configuration) {
    return textOf(configuration, {{DiskConfiguration::Unassigned, "Unassigned"},
                                  {DiskConfiguration::Data, "Data"},
                                  {DiskConfiguration::Spare, "Spare"}});
}

const char* VorplexArrayPhysicalDisk::SSDWearStatusToStr(SSDWearStatus status) {
    return textOf(status, {{SSDWearStatus::OK, "OK"},
                           {SSDWearStatus::Noticeable, "Noticeable Wear"},
                           {SSDWearStatus::High, "High Wear"},
                           {SSDWearStatus::Severe, "Severe Wear"},
                           {SSDWearStatus::Critical, "Critical Wear"},
                           {SSDWearStatus::WornOut, "Worn Out"}});
}

std::string VorplexArrayPhysicalDisk::diskLastFailureReasonToStr(DiskFailureReason reason) {
    return reason == DiskFailureReason::None ? "None" : "Failure Code " + std::to_string(VKR::asInt(reason));
}

int findPhysicalDiskInVector(const std::string& serialNumber, int enclosureBoxNumber, int bay,
                             const PhysicalDiskList& disks) {
    return disks.positionOf({serialNumber, enclosureBoxNumber, bay});
}

void findNewVXPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& fresh, PhysicalDiskList& added) {
    added = fresh.without(last);
}

void findRemovedVXPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& fresh,
                                PhysicalDiskList& removed) {
    removed = last.without(fresh);
}
