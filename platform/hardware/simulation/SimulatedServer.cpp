// The computer-system, light, system-firmware and management-processor libraries over the machine file.
#include "MachineSource.h"

namespace VKR::Simulation {
namespace {

// A walk over a copy of the readings taken at construction, so a change of the machine file during
// a walk neither moves the position nor alters what is still to come. Interface supplies the
// virtual calls that the two functions here finish.
template <class Interface, class Record, class Readings>
class ListWalk : public Interface {
public:
    explicit ListWalk(std::vector<Readings> list) : _list(std::move(list)) {}

    // Rewinds first, so a walk can be repeated on the same object; with an empty list even this
    // call gives kMRAEndOfData.
    int getFirstData(Record& record) final {
        _next = 0;
        return getNextData(record);
    }

    int getNextData(Record& record) final {
        // At the end the record stays as it was and _next does not move, so further calls give the
        // same answer until getFirstData rewinds.
        if (_next == _list.size()) {
            return kMRAEndOfData;
        }
        record.readings() = _list[_next++];
        return kMRAOk;
    }

private:
    std::vector<Readings> _list;
    std::size_t _next = 0;
};

template <class Record, class Readings>
std::unique_ptr<MRAWalk<Record>> makeWalk(const Logger& logger,
                                          std::optional<std::vector<Readings>> Machine::*section) {
    return makeLibrary(logger, [section](MachineSource& source) -> std::unique_ptr<MRAWalk<Record>> {
        // Copied by value because the snapshot from current() may be released at the end of this
        // statement. An absent section gives no library, while a present but empty one gives a
        // walk that ends at once.
        const std::optional<std::vector<Readings>> list = (*source.current()).*section;
        return list ? std::make_unique<ListWalk<MRAWalk<Record>, Record, Readings>>(*list) : nullptr;
    });
}

// Keeps no readings of its own: each call asks the source again and so answers from the contents
// in force at that moment.
class SimulatedComputerSystem final : public ComputerSystemMRA {
public:
    explicit SimulatedComputerSystem(MachineSource& source) : _source(source) {}

    int getFirstData(ComputerSystemMRADataObject& data) const override {
        return deliverReading(_source.current()->computerSystem, data.readings());
    }

    int getUpdatedSolutionData(ComputerSystemMRADataObject& data) const override {
        // Held for the whole call, so that both fields come from one snapshot even if another
        // thread makes the source load a new one.
        const auto machine = _source.current();
        if (!machine->computerSystem) {
            return kMRAFailed;
        }
        data.readings().includedInSolution = machine->computerSystem->includedInSolution;
        data.readings().solutionName = machine->computerSystem->solutionName;
        return kMRAOk;
    }

private:
    MachineSource& _source;
};

// The inherited walk hands out the processors as they were at construction, while the getUpdated
// calls look the same processor up again by the position in its record. A processor added to the
// file later is therefore not walked.
class SimulatedProcessors final : public ListWalk<MPMRA, MPMRADataObject, ManagementProcessorReadings> {
public:
    SimulatedProcessors(MachineSource& source, std::vector<ManagementProcessorReadings> processors)
        : ListWalk(std::move(processors)), _source(source) {}

    NicStatus getUpdatedNicStatus(const MPMRADataObject& record) const override {
        const auto now = freshReadings(record);
        return now ? now->nicStatus : NicStatus::Unknown;
    }

    int getUpdatedMPStatus(MPMRADataObject& record) const override {
        using Readings = ManagementProcessorReadings;
        // Only the members named here are overwritten; the rest of the record keeps what the walk
        // put there.
        return refresh(record, &Readings::hackerAttemptThresholdExceeded, &Readings::selfTestError,
                       &Readings::interfaceError);
    }

    int getUpdatedMPFW(MPMRADataObject& record) const override {
        return refresh(record, &ManagementProcessorReadings::fwVer, &ManagementProcessorReadings::date);
    }

    /// A simulated processor has no use for the name.
    int setMPHostName(const std::string&) override { return kMRAOk; }

private:
    /// Null for a record that is not of this machine.
    std::shared_ptr<const ManagementProcessorReadings> freshReadings(const MPMRADataObject& record) const {
        const auto machine = _source.current();
        const auto& processors = machine->managementProcessors;
        const std::size_t position = record.readings().position;
        // Positions count from 0: with two processors, 0 and 1 are found and 2 gives null. The
        // section itself can be missing if it was empty when the count was fixed.
        if (!processors || position >= processors->size()) {
            return nullptr;
        }
        // Points at the one element but shares ownership of the whole machine, so the readings
        // stay valid after the source has moved on to newer contents.
        return {machine, &(*processors)[position]};
    }

    template <class... Members>
    int refresh(MPMRADataObject& record, Members... members) const {
        // Looked up once for all members, so they belong to the same snapshot; on failure the
        // record is left untouched.
        const auto now = freshReadings(record);
        if (!now) {
            return kMRAFailed;
        }
        ((record.readings().*members = (*now).*members), ...);
        return kMRAOk;
    }

    MachineSource& _source;
};

} // namespace
} // namespace VKR::Simulation

using namespace VKR::Simulation;

std::unique_ptr<ComputerSystemMRA> computerSystemMRAFactory(const Logger& logger) {
    return makeLibrary(logger, [](MachineSource& source) -> std::unique_ptr<ComputerSystemMRA> {
        return source.current()->computerSystem ? std::make_unique<SimulatedComputerSystem>(source) : nullptr;
    });
}

std::unique_ptr<ComputerSystemLedMRA> computerSystemLedMRAFactory(const Logger& logger) {
    return makeWalk<ComputerSystemMRALedDataObject>(logger, &Machine::leds);
}

std::unique_ptr<SFWMRA> sfwMRAFactory(const Logger& logger) {
    return makeWalk<SFWMRADataObject>(logger, &Machine::systemFirmware);
}

std::unique_ptr<MPMRA> mpMRAFactory(const Logger& logger) {
    return makeLibrary(logger, [](MachineSource& source) -> std::unique_ptr<MPMRA> {
        // Uses start rather than current, so that a later file with fewer processors is refused
        // and the positions handed out keep their meaning.
        const auto machine = source.start();
        const auto& processors = machine->managementProcessors;
        return processors ? std::make_unique<SimulatedProcessors>(source, *processors) : nullptr;
    });
}
