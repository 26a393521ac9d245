#include "VorplexArrayEnclosure.h"

#include "Counterpart.h"
#include "TextTable.h"

namespace {

template <class Status>
const char* conditionText(Status status) {
    return textOf(status, {{Status::OK, "OK"}, {Status::Degraded, "Degraded"}, {Status::Failed, "Failed"}});
}

} // namespace

ChangeMask<EnclosureChange> VorplexArrayEnclosure::compare(const EnclosureList& last, unsigned& index) const {
    using Change = EnclosureChange;
    return compareWithCounterpart<Change>(*this, last, index, [this](auto& mask, const VorplexArrayEnclosure& old) {
        mask.setIf(getFanStatus() != old.getFanStatus(), Change::FanStatus);
        mask.setIf(getPowerSupplyStatus() != old.getPowerSupplyStatus(), Change::PowerSupplyStatus);
        mask.setIf(getTempSensorStatus() != old.getTempSensorStatus(), Change::TempSensorStatus);
        mask.setIf(getBoxNumber() != old.getBoxNumber(), Change::BoxNumber);
        mask.setIf(getPaths() != old.getPaths(), Change::Paths);
    });
}

const char* VorplexArrayEnclosure::OverallStatusToStr(EnclosureStatus status) {
    return conditionText(status);
}

const char* VorplexArrayEnclosure::FanStatusToStr(FanStatus status) {
    return conditionText(status);
}

const char* VorplexArrayEnclosure::PowerSupplyStatusToStr(PowerSupplyStatus status) {
    using Status = PowerSupplyStatus;
    return textOf(status, {{Status::OK, "OK"}, {Status::NotRedundant, "Not Redundant"}, {Status::Failed, "Failed"}});
}

const char* VorplexArrayEnclosure::TempSensorStatusToStr(TempSensorStatus status) {
    return conditionText(status);
}

int findEnclosureInVector(std::uint32_t enclosureBoxNumber, const EnclosureList& enclosures) {
    return enclosures.positionOf(enclosureBoxNumber);
}

EnclosureList findNewVXEnclosures(const EnclosureList& last, const EnclosureList& fresh) {
    return fresh.without(last);
}

EnclosureList findRemovedVXEnclosures(const EnclosureList& last, const EnclosureList& fresh) {
    return last.without(fresh);
}
