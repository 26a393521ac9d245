/*
 * Logs each controller reading whose bit is set in the change mask, and raises alerts for the
 * operational, battery and cache status. The mask comes from comparing the fresh data with the
 * last. One ChangeLog and one Alerts object, both built on these two records, serve all readings.
 */
#include "ControllerComparison.h"

#include "ChangeLog.h"

namespace VKR {

void compareControllerData(const DetectionRun& run, const VorplexArrayControllerData& last,
                           const VorplexArrayControllerData& fresh) {
    using Change = ControllerChange;
    using Data = VorplexArrayControllerData;

    const ChangeMask<Change> mask = fresh.compare(last);
    if (!mask.isChange()) {
        return;
    }
    run.logger.info("Controller data changed");
    // An unexpected change is logged with the raw mask, and the comparison then goes on with the
    // known readings.
    if (mask.has(Change::Unexpected)) {
        run.logger.info("Unexpected VX %s Data Changed ChangeMask: 0x%x", run.controllerSerialNumber.c_str(),
                        mask.bits());
    }

    const Alerts alerts(run, AlertForm::Change, fresh);
    const ChangeLog log(run.logger, "VX " + run.controllerSerialNumber + " Data", last, fresh, mask);
    constexpr auto kStatus = &Data::getControllerOperationalStatus;
    // note stands first so that the reading is logged even with indications disabled. The alert
    // further needs two values that really differ, since the bit alone does not prove that.
    if (log.note(Change::OperationalStatus, "Op Status", kStatus, Data::operationalStatusToStr) &&
        run.indicationsEnabled && readOr(last, kStatus) != readOr(fresh, kStatus)) {
        run.logger.info("send controller operational status changed indication");
        alerts.controllerState();
    }
    log.note(Change::FirmwareVersion, "FW", &Data::getFWVersion);
    log.note(Change::Manufacturer, "Mfg", &Data::getManufacturer);
    log.note(Change::Model, "Model", &Data::getModel);
    log.note(Change::RDGSupportedType, "Model", &Data::getRDGSupportedType, Data::rdgToStr);
    // note returns the mask's bit whether or not info logging is on, so the log level cannot
    // suppress an alert. Unlike the operational status above, the battery and the cache alerts are
    // called without a look at indicationsEnabled here.
    if (log.note(Change::BatteryStatus, "Battery Status", &Data::getBatteryStatus, Data::batteryStatusToStr)) {
        alerts.battery();
    }
    log.note(Change::CacheBoardPresent, "Cache Board Present", &Data::getCacheBoardPresent,
             Data::cacheBoardPresentToStr);
    log.note(Change::CacheHasBattery, "Cache Has Battery", &Data::getCacheHasBattery, Data::cacheHasBatteryToStr);
    if (log.note(Change::CacheStatus, "Cache Status", &Data::getCacheStatus, Data::cacheStatusToStr)) {
        alerts.cache();
    }
    log.note(Change::CacheParityReadErrors, "Parity Cache Read Errors", &Data::getCacheParityReadErrors);
    log.note(Change::CacheParityWriteErrors, "Parity Cache Write Errors", &Data::getCacheParityWriteErrors);
    log.note(Change::RebuildPriority, "Rebuild Priority", &Data::getRebuildPriority, Data::rebuildPriorityToStr);
    log.note(Change::ExpandPriority, "Expand Priority", &Data::getExpandPriority, Data::expandPriorityToStr);
    log.note(Change::NumberOfSASPorts, "Number of SAS Ports", &Data::getNumberOfSASPorts);
    log.note(Change::NumberOfSCSIBuses, "Number of SCSI Buses", &Data::getNumberOfSCSIBuses);
    log.note(Change::CacheState, "Cache State", &Data::getCacheState, Data::cacheStateToStr);
}

} // namespace VKR
