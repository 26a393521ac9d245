#include "VorplexArrayControllerData.h"

#include "TextTable.h"

namespace {

const char* yesOrNo(std::uint16_t value) {
    return value == kFitted ? "Yes" : "No";
}

const char* priorityText(std::uint16_t priority) {
    return textOf(priority, {{1, "Low"}, {2, "Medium"}, {3, "High"}});
}

} // namespace

ChangeMask<ControllerChange> VorplexArrayControllerData::compare(const VorplexArrayControllerData& last) const {
    using Change = ControllerChange;
    using Readings = ControllerReadings;

    // Each reading that has a bit is evened out, so that a difference that remains is an unexpected one.
    ChangeMask<Change> mask;
    Readings old = *last._readings;
    const auto mark = [&](auto member, Change bit) {
        mask.setIf(old.*member != (*_readings).*member, bit);
        old.*member = (*_readings).*member;
    };
    mark(&Readings::controllerOperationalStatus, Change::OperationalStatus);
    mark(&Readings::fwVersion, Change::FirmwareVersion);
    mark(&Readings::manufacturer, Change::Manufacturer);
    mark(&Readings::model, Change::Model);
    mark(&Readings::rdgSupportedType, Change::RDGSupportedType);
    mark(&Readings::batteryStatus, Change::BatteryStatus);
    mark(&Readings::cacheBoardPresent, Change::CacheBoardPresent);
    mark(&Readings::cacheHasBattery, Change::CacheHasBattery);
    mark(&Readings::cacheState, Change::CacheState);
    mark(&Readings::cacheParityReadErrors, Change::CacheParityReadErrors);
    mark(&Readings::cacheParityWriteErrors, Change::CacheParityWriteErrors);
    mark(&Readings::rebuildPriority, Change::RebuildPriority);
    mark(&Readings::expandPriority, Change::ExpandPriority);
    mark(&Readings::numberOfSASPorts, Change::NumberOfSASPorts);
    mark(&Readings::cacheStatus, Change::CacheStatus);
    mark(&Readings::numberOfSCSIBuses, Change::NumberOfSCSIBuses);
    mask.setIf(old != *_readings, Change::Unexpected);
    return mask;
}

const char* VorplexArrayControllerData::operationalStatusToStr(ControllerOperationalStatus status) {
    using Status = ControllerOperationalStatus;
    return textOf(status, {{Status::OK, "OK"}, {Status::Degraded, "Degraded"}, {Status::Failed, "Failed"}});
}

const char* VorplexArrayControllerData::batteryStatusToStr(BatteryStatus status) {
    return textOf(status, {{BatteryStatus::OK, "OK"},
                           {BatteryStatus::Failed, "Failed"},
                           {BatteryStatus::NotFullyCharged, "Not Fully Charged"}});
}

const char* VorplexArrayControllerData::cacheStatusToStr(CacheStatus status) {
    return textOf(status,
                  {{CacheStatus::OK, "OK"}, {CacheStatus::Degraded, "Degraded"}, {CacheStatus::Failed, "Failed"}});
}

const char* VorplexArrayControllerData::cacheStateToStr(std::uint16_t state) {
    return textOf(state, {{1, "Enabled"}, {2, "Disabled"}});
}

const char* VorplexArrayControllerData::cacheBoardPresentToStr(std::uint16_t present) {
    return yesOrNo(present);
}

const char* VorplexArrayControllerData::cacheHasBatteryToStr(std::uint16_t hasBattery) {
    return yesOrNo(hasBattery);
}

const char* VorplexArrayControllerData::rdgToStr(std::uint16_t supportedType) {
    return textOf(supportedType, {{1, "Supported"}, {2, "Not Supported"}});
}

const char* VorplexArrayControllerData::rebuildPriorityToStr(std::uint16_t priority) {
    return priorityText(priority);
}

const char* VorplexArrayControllerData::expandPriorityToStr(std::uint16_t priority) {
    return priorityText(priority);
}
