// The storage library over the machine file.
#include "InternalVorplexArrayControllerMRA.h"
#include "MachineSource.h"
#include "Settings.h"
#include "TrustedDirectory.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace VKR::Simulation {
namespace {

constexpr int kIdentified = 0;
constexpr int kIdentifyFailed = -1;

// Covers what belongs to the controller itself, leaving its enclosures and disks to sameElements.
// A change of identifyFails alone counts as a difference too.
bool sameOwnReadings(const Controller& a, const Controller& b) {
    return !a.data.compare(b.data).isChange() && a.supportsCarrierAuthentication == b.supportsCarrierAuthentication &&
           a.identifyFails == b.identifyFails;
}

// Compares pairwise in list order, so the same elements in another order count as a change.
bool sameElements(const Controller& a, const Controller& b) {
    return std::ranges::equal(a.enclosures, b.enclosures) && std::ranges::equal(a.physicalDisks, b.physicalDisks) &&
           std::ranges::equal(a.logicalDisks, b.logicalDisks);
}

// Looks at identity alone, so a drive whose other readings have changed is still the same drive
// here.
bool sameDisks(const PhysicalDiskList& a, const PhysicalDiskList& b) {
    return std::ranges::equal(a, b, {}, &VorplexArrayPhysicalDisk::identity, &VorplexArrayPhysicalDisk::identity);
}

bool sameLayout(const Controller& a, const Controller& b) {
    // Equal id lists are not enough: two drives may have swapped their ids.
    const auto sameMembers = [&](const VorplexArrayLogicalDisk& inA, const VorplexArrayLogicalDisk& inB) {
        // The ids are resolved through each side's own drives. If a logical disk uses id 1 and the
        // drives with ids 1 and 3 trade ids, the list still reads 1 but leads to another drive.
        return inA.identity() == inB.identity() && inA.getDataDisks() == inB.getDataDisks() &&
               inA.getSpareDisks() == inB.getSpareDisks() &&
               sameDisks(inA.logicalToAllPhysicals(a.physicalDisks), inB.logicalToAllPhysicals(b.physicalDisks));
    };
    return sameDisks(a.physicalDisks, b.physicalDisks) &&
           std::ranges::equal(a.logicalDisks, b.logicalDisks, sameMembers);
}

/// A controller and how often it has been seen to change.
struct TrackedController {
    Controller now;
    int dataCount = 0;
    int diskVectorCount = 0;
    int layoutCount = 0;

    // Each count rises by at most one per step, however much differs or however often the file
    // changed in between. From 0, 0, 0, an added drive alone gives data 0, disk vector 1, layout
    // 1; a changed enclosure alone gives 0, 1, 0. The layout count never rises without the disk
    // vector count.
    void advanceTo(const Controller& next) {
        if (!sameOwnReadings(now, next)) {
            ++dataCount;
        }
        if (!sameElements(now, next)) {
            ++diskVectorCount;
            if (!sameLayout(now, next)) {
                ++layoutCount;
            }
        }
        now = next;
    }
};

/// Follows the machine for one user of the library. The counters are worked out against what this user saw last,
/// so it does not matter who else has read the file in between.
class StorageTracker {
public:
    // The machine must have a Controllers section, or value() throws; the factory checks this
    // first. The machine should come from start(), on which catchUp relies.
    StorageTracker(MachineSource& source, std::shared_ptr<const Machine> machine)
        : _source(source), _machine(std::move(machine)) {
        for (const Controller& controller : _machine->controllers.value()) {
            _controllers.push_back({controller});
        }
    }

    // Needs no lock, since the list never grows or shrinks after construction.
    std::size_t size() const { return _controllers.size(); }

    // Returns a copy made under the lock, so the caller can use it while another thread catches
    // up. The position must be below size().
    TrackedController fresh(std::size_t position) {
        const std::scoped_lock lock(_mutex);
        catchUp();
        return _controllers[position];
    }

    // Answers from what was seen last, without asking the source for anything newer.
    TrackedController latest(std::size_t position) {
        const std::scoped_lock lock(_mutex);
        return _controllers[position];
    }

    void beginHold() {
        const std::scoped_lock lock(_mutex);
        // Must come before the increment: with a hold counted, catchUp returns at once and the
        // hold would freeze outdated contents.
        catchUp();
        ++_holds;
    }

    void endHold() {
        // Reads nothing itself; the next call of fresh or beginHold catches up once the last hold
        // is gone.
        const std::scoped_lock lock(_mutex);
        --_holds;
    }

private:
    void catchUp() {
        if (_holds > 0) {
            return;
        }
        std::shared_ptr<const Machine> machine = _source.current();
        // Comparing pointers is enough, as the source returns the same object until new contents
        // are in force. A file rewritten with equal contents gives a new object, but advanceTo
        // then finds nothing to count.
        if (machine == _machine) {
            return;
        }
        for (std::size_t i = 0; i < _controllers.size(); ++i) {
            // The index is always present, because the source refuses a file with fewer
            // controllers than start() found. Controllers added later are not followed.
            _controllers[i].advanceTo(machine->controllers.value().at(i));
        }
        _machine = std::move(machine);
    }

    std::mutex _mutex;
    MachineSource& _source;
    std::shared_ptr<const Machine> _machine;
    std::vector<TrackedController> _controllers;
    // A count rather than a flag, since holds may overlap: with two begun, the contents stay
    // frozen until both have ended.
    int _holds = 0;
};

/// There are no lights to switch on, so a line in the state directory is what an identify call does.
int appendToIdentifyLog(const Logger& logger, const std::string& line) {
    const std::string name = "identify.log";
    try {
        const std::shared_ptr<const TrustedDirectory> directory =
            TrustedDirectory::open(Settings::stateDirectory(), TrustedDirectory::Missing::Make, logger);
        try {
            directory->append(name, line);
        } catch (const RefusedFile& refusal) {
            // Only root or the providers' user can have put it there: kept for them to look at, never written to.
            logger.error("%s; it was set aside as %s", refusal.what(),
                         directory->pathOf(directory->setAside(name)).c_str());
            // Tried once more under the now vacant name. A failure here leaves the inner try and
            // goes to the outer handlers.
            directory->append(name, line);
        }
        return kIdentified;
    } catch (const RefusedDirectory&) {
        return kIdentifyFailed; // Logged where the directory was judged.
    } catch (const std::system_error& error) {
        logger.error("Identify cannot be recorded in %s: %s", (Settings::stateDirectory() / name).c_str(),
                     error.what());
        return kIdentifyFailed;
    }
}

// Knows only its position in the tracker. Each getter that uses fresh catches up separately, so
// two calls in a row may answer from different contents unless a hold is in place.
class SimulatedController final : public VorplexArrayController {
public:
    SimulatedController(Logger logger, StorageTracker& tracker, std::size_t position)
        : _logger(std::move(logger)), _tracker(tracker), _position(position) {}

    VorplexArrayControllerData getVXData() const override { return fresh().now.data; }
    EnclosureList getAllEnclosures() const override { return fresh().now.enclosures; }
    PhysicalDiskList getAllPhysicalDisks() const override { return fresh().now.physicalDisks; }
    LogicalDiskList getAllLogicalDisks() const override { return fresh().now.logicalDisks; }
    bool getSupportsTrellCarrierAuthentication() const override {
        return _tracker.latest(_position).now.supportsCarrierAuthentication;
    }

    int getControllerDataCount() const override { return fresh().dataCount; }
    int getDiskVectorCount() const override { return fresh().diskVectorCount; }
    int getPossibleSignificantDiskVectorChangeCount() const override { return fresh().layoutCount; }

    int identifyAllPhysicalDisks(std::uint32_t duration) override {
        return identifyPhysicalDisks(getAllPhysicalDisks(), duration);
    }

    int identifyPhysicalDisks(const PhysicalDiskList& disks, std::uint32_t duration) override {
        // Lets the machine file make identify fail, in which case no line is written.
        if (fresh().now.identifyFails) {
            return kIdentifyFailed;
        }
        std::string ids;
        for (const VorplexArrayPhysicalDisk& disk : disks) {
            ids += (ids.empty() ? "" : ",") + std::to_string(disk.getId());
        }
        // For drives 3 and 5 of the first controller and a duration of 10 the line is
        // "controller=1 drives=3,5 duration=10". An empty list is still recorded, with nothing
        // after "drives=".
        return appendToIdentifyLog(_logger, "controller=" + std::to_string(_position + 1) + " drives=" + ids +
                                                " duration=" + std::to_string(duration) + '\n');
    }

private:
    TrackedController fresh() const { return _tracker.fresh(_position); }

    Logger _logger;
    StorageTracker& _tracker;
    std::size_t _position;
};

// Owns the tracker and the controllers that refer to it. The pointers it hands out stay valid for
// as long as it lives, whatever happens to the file.
class SimulatedStorage final : public InternalVorplexArrayControllerMRA {
public:
    SimulatedStorage(const Logger& logger, MachineSource& source, std::shared_ptr<const Machine> machine)
        : _tracker(source, std::move(machine)) {
        for (std::size_t position = 0; position < _tracker.size(); ++position) {
            _controllers.push_back(std::make_unique<SimulatedController>(logger, _tracker, position));
        }
    }

    VorplexArrayController* getFirstData() override {
        return _controllers.empty() ? nullptr : _controllers.front().get();
    }

    // Finds the place by searching for the given pointer, so several walks can run without
    // disturbing one another. The last controller, a foreign one or null gives null.
    VorplexArrayController* getNextData(const VorplexArrayController* controller) override {
        for (std::size_t next = 1; next < _controllers.size(); ++next) {
            if (_controllers[next - 1].get() == controller) {
                return _controllers[next].get();
            }
        }
        return nullptr;
    }

private:
    void beginHold() override { _tracker.beginHold(); }
    void endHold() noexcept override { _tracker.endHold(); }

    // Declared before the controllers, so that it is built before them and destroyed after them;
    // they hold references to it.
    StorageTracker _tracker;
    std::vector<std::unique_ptr<SimulatedController>> _controllers;
};

} // namespace
} // namespace VKR::Simulation

std::unique_ptr<InternalVorplexArrayControllerMRA> internalVorplexArrayControllerMRAFactory(const Logger& logger) {
    using namespace VKR::Simulation;
    return makeLibrary(logger, [&logger](MachineSource& source) -> std::unique_ptr<InternalVorplexArrayControllerMRA> {
        // Fixes the number of controllers before the tracker is built from the same snapshot. An
        // empty section still gives a library, whose getFirstData returns null.
        const auto machine = source.start();
        return machine->controllers ? std::make_unique<SimulatedStorage>(logger, source, machine) : nullptr;
    });
}
