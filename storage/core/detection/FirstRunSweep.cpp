#include "FirstRunSweep.h"

#include "Properties.h"

namespace VKR {
namespace {

void sweepController(const DetectionRun& run, const Alerts& alerts, const VorplexArrayControllerData& data) {
    using Status = ControllerOperationalStatus;
    run.logger.info("ControllerPath: %s", run.names.controller().c_str());
    const Status status = readOr(data, &VorplexArrayControllerData::getControllerOperationalStatus, Status::Unknown);
    if (run.indicationsEnabled && status != Status::OK && status != Status::Unknown) {
        run.logger.info("send controller %s operational status not OK", run.controllerSerialNumber.c_str());
        alerts.controllerState();
        alerts.cache();
        alerts.battery();
    }
}

void sweepEnclosures(const DetectionRun& run, const Alerts& alerts, const EnclosureList& enclosures) {
    run.logger.info("before enclosure check");
    for (std::size_t i = 0; i < enclosures.size(); ++i) {
        const VorplexArrayEnclosure& enclosure = enclosures[i];
        if (Logger::infoEnabled()) {
            run.logger.info("Enclosure %zu path: %s", i, run.names.enclosure(enclosure).c_str());
        }
        const EnclosureStatus status = enclosure.getOverallStatus();
        if (run.indicationsEnabled && status != EnclosureStatus::OK) {
            run.logger.info("send VX Enclosure %zu Status bad indication %s (%d)", i,
                            VorplexArrayEnclosure::OverallStatusToStr(status), asInt(status));
            const Alerts::Enclosure enclosureAlerts(alerts, enclosure, enclosure);
            enclosureAlerts.fan();
            enclosureAlerts.powerSupply();
            enclosureAlerts.temperature();
        }
    }
}

void sweepLogicalDrives(const DetectionRun& run, const Alerts& alerts, const LogicalDiskList& logicalDisks) {
    run.logger.info("before logical disk check");
    for (std::size_t i = 0; i < logicalDisks.size(); ++i) {
        const VorplexArrayLogicalDisk& logicalDisk = logicalDisks[i];
        if (Logger::infoEnabled()) {
            run.logger.info("Logical disk %zu path: %s", i, run.names.volume(logicalDisk).c_str());
        }
        const LogicalDiskStatus status = logicalDisk.getStatus();
        if (run.indicationsEnabled && status != LogicalDiskStatus::OK) {
            run.logger.info("send VX Logical %s Disk Status bad indication %s (%d)",
                            logicalDisk.getSerialNumber().c_str(), VorplexArrayLogicalDisk::statusToStr(status),
                            asInt(status));
            alerts.logicalDrive(logicalDisk, logicalDisk);
        }
    }
}

void sweepDrives(const DetectionRun& run, const Alerts& alerts, const PhysicalDiskList& disks) {
    run.logger.info("before physical disk check");
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const VorplexArrayPhysicalDisk& disk = disks[i];
        if (Logger::infoEnabled()) {
            run.logger.info("Physical disk %zu path: %s", i, run.names.drive(disk).c_str());
        }
        const DiskStatus status = disk.getStatus();
        if (run.indicationsEnabled && status != DiskStatus::OK) {
            run.logger.info("VX Physical Disk %s Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                            VorplexArrayPhysicalDisk::diskStatusToStr(status), asInt(status));
            alerts.driveStatus(disk, disk);
        }
        // Unlike every other sound state, a wear status of OK is reported here.
        const SSDWearStatus wear = disk.getSSDWearStatus();
        if (run.indicationsEnabled && wear != SSDWearStatus::Noticeable && disk.getSupportsGasGauge()) {
            run.logger.info("VX Physical Disk %s SSD Wearout Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                            VorplexArrayPhysicalDisk::SSDWearStatusToStr(wear), asInt(wear));
            alerts.driveWear(disk, disk);
        }
    }
}

} // namespace

void sweepFirstRun(const DetectionRun& run, const VorplexArrayController& controller) {
    const Alerts alerts(run, AlertForm::FirstRun, controller.getLastVXData());
    sweepController(run, alerts, controller.getLastVXData());
    sweepEnclosures(run, alerts, controller.getLastAllEnclosures());
    sweepLogicalDrives(run, alerts, controller.getLastLogicalDisks());
    sweepDrives(run, alerts, controller.getLastAllPhysicalDisks());
}

} // namespace VKR
