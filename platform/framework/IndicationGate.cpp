#include "IndicationGate.h"

#include "CmpiMBService.h"
#include "Settings.h"
#include "VKRUtil.h"

#include <mutex>
#include <utility>
#include <vector>

namespace VKR::IndicationGate {
namespace {

using Clock = std::chrono::steady_clock;

enum class Phase {
    /// No filter is active, as far as this plug-in knows: a delivery is the object manager's to refuse.
    Closed,
    /// A filter has been activated, and the manager may still be starting.
    Holding,
    Open,
};

struct Held {
    Logger logger;
    std::string nameSpace;
    CmpiInstance indication;
    DeliveryOutcome outcome;
};

struct Gate {
    std::mutex mutex;
    Phase phase = Phase::Closed;
    bool enabled = false;
    /// The last activation or enabling while the gate was not open.
    Clock::time_point lastSignal;
    std::vector<Held> held;
    /// The run of each thread that is in one.
    CmpiWrap::ThreadMarks<Run> runs;
};

Gate& gate() {
    // Never destroyed: a worker that a cleanup has left behind may still deliver while the library's statics go.
    static auto& theGate = *new Gate;
    return theGate;
}

void tell(const DeliveryOutcome& outcome, bool delivered) {
    if (outcome) {
        outcome(delivered);
    }
}

void deliverAll(const CmpiContext& context, const std::vector<Held>& held) {
    for (const Held& each : held) {
        tell(each.outcome, deliverNow(each.logger, context, each.nameSpace, each.indication));
    }
}

/// The caller holds the mutex.
void signal() {
    if (gate().phase != Phase::Open) {
        gate().phase = Phase::Holding;
        gate().lastSignal = Clock::now();
    }
}

/// Takes what is held, if the gate is open. The caller holds the mutex.
std::vector<Held> takeHeldIfOpen() {
    return gate().phase == Phase::Open ? std::exchange(gate().held, {}) : std::vector<Held>{};
}

void closeGate(const char* why) {
    std::unique_lock lock(gate().mutex);
    gate().phase = Phase::Closed;
    gate().enabled = false;
    const std::vector<Held> dropped = std::exchange(gate().held, {});
    lock.unlock();
    for (const Held& each : dropped) {
        each.logger.warn("%s dropped: %s", describe(each.indication).c_str(), why);
        tell(each.outcome, false);
    }
}

} // namespace

void filterActivated() {
    const std::scoped_lock lock(gate().mutex);
    signal();
}

void indicationsEnabled() {
    const std::scoped_lock lock(gate().mutex);
    gate().enabled = true;
    signal();
}

void indicationsDisabled() {
    closeGate("indications were disabled before it could be delivered");
}

void reset() {
    closeGate("the provider was cleaned up before it could be delivered");
}

bool isOpen() {
    const std::scoped_lock lock(gate().mutex);
    return gate().phase == Phase::Open;
}

Run::Run() : _mark(gate().runs, *this) {
    const std::scoped_lock lock(gate().mutex);
    if (gate().phase == Phase::Holding && gate().enabled &&
        Clock::now() - gate().lastSignal >= Settings::kQuietUnits * Settings::pollUnit()) {
        gate().phase = Phase::Open;
    }
    _mayDeliver = gate().phase == Phase::Open;
}

void Run::releaseHeld(const CmpiContext& context) const {
    if (!_mayDeliver) {
        return;
    }
    std::unique_lock lock(gate().mutex);
    const std::vector<Held> released = takeHeldIfOpen();
    lock.unlock();
    deliverAll(context, released);
}

void deliver(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
             const CmpiInstance& indication, const DeliveryOutcome& outcome) {
    std::unique_lock lock(gate().mutex);
    const Phase phase = gate().phase;
    const Run* run = gate().runs.current();
    const bool hold = phase == Phase::Holding || (phase == Phase::Open && run != nullptr && !run->mayDeliver());
    if (!hold) {
        // What an earlier run held goes first, so that the order stays; but only from a run that may deliver.
        const std::vector<Held> released = run ? takeHeldIfOpen() : std::vector<Held>{};
        lock.unlock();
        deliverAll(context, released);
        tell(outcome, deliverNow(logger, context, nameSpace, indication));
    } else if (gate().held.size() < kMostHeld) {
        gate().held.push_back({logger, nameSpace, indication, outcome});
    } else {
        lock.unlock();
        logger.warn("%s dropped: %zu indications already wait for the object manager to finish its start",
                    describe(indication).c_str(), kMostHeld);
        tell(outcome, false);
    }
}

std::string describe(const CmpiInstance& indication) {
    std::string text = indication.getClassName().str();
    try {
        text += " event " + indication.getProperty("EventID").str();
    } catch (const CmpiStatus&) {
        // An indication without an event id is named by its class alone.
    }
    return text;
}

bool deliverNow(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
                const CmpiInstance& indication) {
    try {
        CmpiWrap::CmpiMBService(VKRUtil::getBroker()).deliverIndication(context, nameSpace, indication);
        return true;
    } catch (...) {
        logger.error("indication send failure: %s", CmpiWrap::currentExceptionStatus().str().c_str());
        return false;
    }
}

} // namespace VKR::IndicationGate
