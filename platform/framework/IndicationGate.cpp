#include "IndicationGate.h"

#include "CmpiMBService.h"
#include "CmpiThreadContext.h"
#include "VKRUtil.h"

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace VKR::IndicationGate {
namespace {

enum class State {
    /// No filter is active, as far as this plug-in knows: a delivery is the object manager's to refuse.
    Closed,
    Activated,
    /// Enabled, but a run that was under way may still be inside the manager's start: open from the next run on.
    Enabling,
    Enabled,
};

struct Held {
    Logger logger;
    std::string nameSpace;
    CmpiInstance indication;
    DeliveryOutcome outcome;
};

struct Gate {
    std::mutex mutex;
    State state = State::Closed;
    std::vector<Held> held;
};

Gate& gate() {
    // Never destroyed: a worker that a cleanup has left behind may still deliver while the library's statics go.
    static auto& theGate = *new Gate;
    return theGate;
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

void tell(const DeliveryOutcome& outcome, bool delivered) {
    if (outcome) {
        outcome(delivered);
    }
}

bool deliverNow(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
                const CmpiInstance& indication) {
    try {
        CmpiWrap::CmpiMBService(VKRUtil::getBroker()).deliverIndication(context, nameSpace, indication);
        return true;
    } catch (const CmpiStatus& status) {
        logger.error("indication send failure: %s", status.str().c_str());
        return false;
    }
}

void deliverAll(const CmpiContext& context, const std::vector<Held>& held) {
    for (const Held& each : held) {
        tell(each.outcome, deliverNow(each.logger, context, each.nameSpace, each.indication));
    }
}

/// Drops what is held.
void closeGate(const char* why) {
    std::unique_lock lock(gate().mutex);
    gate().state = State::Closed;
    const std::vector<Held> dropped = std::exchange(gate().held, {});
    lock.unlock();
    for (const Held& each : dropped) {
        each.logger.warn("%s dropped: %s", describe(each.indication).c_str(), why);
        tell(each.outcome, false);
    }
}

/// Takes what is held, if it may go out now. The caller holds the mutex.
std::vector<Held> takeReleased() {
    return gate().state == State::Enabled ? std::exchange(gate().held, {}) : std::vector<Held>{};
}

} // namespace

void filterActivated() {
    const std::scoped_lock lock(gate().mutex);
    if (gate().state == State::Closed) {
        gate().state = State::Activated;
    }
}

void indicationsEnabled() {
    const std::scoped_lock lock(gate().mutex);
    if (gate().state != State::Enabled) {
        gate().state = State::Enabling;
    }
}

void indicationsDisabled() {
    closeGate("indications were disabled before it could be delivered");
}

void reset() {
    closeGate("the provider was cleaned up before indications were enabled");
}

void deliver(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
             const CmpiInstance& indication, const DeliveryOutcome& outcome) {
    std::unique_lock lock(gate().mutex);
    if (gate().state == State::Activated || gate().state == State::Enabling) {
        if (gate().held.size() < kMostHeld) {
            gate().held.push_back({logger, nameSpace, indication, outcome});
            return;
        }
        lock.unlock();
        logger.warn("%s dropped: %zu indications already wait for the object manager to enable indications",
                    describe(indication).c_str(), kMostHeld);
        tell(outcome, false);
        return;
    }
    // Those held first, so that the order stays.
    const std::vector<Held> released = takeReleased();
    lock.unlock();
    deliverAll(context, released);
    tell(outcome, deliverNow(logger, context, nameSpace, indication));
}

void beginRun() {
    const std::scoped_lock lock(gate().mutex);
    if (gate().state == State::Enabling) {
        gate().state = State::Enabled;
    }
}

void releaseHeld(const CmpiContext& context) {
    std::unique_lock lock(gate().mutex);
    const std::vector<Held> released = takeReleased();
    lock.unlock();
    deliverAll(context, released);
}

void deliverAtStop(const Logger& logger, const CmpiContext& context, const std::string& nameSpace,
                   const CmpiInstance& indication) {
    const std::string what = describe(indication);
    if (!context.hasEntries()) {
        logger.info("%s not sent: the object manager is stopping", what.c_str());
        return;
    }
    if (const std::scoped_lock lock(gate().mutex); gate().state != State::Enabled) {
        logger.info("%s not sent: indications are not enabled", what.c_str());
        return;
    }
    try {
        // On a thread of its own, which is left to the object manager if it does not answer.
        auto threadContext = std::make_unique<CmpiWrap::CmpiThreadContext>(VKRUtil::getBroker(), context);
        std::promise<void> delivered;
        std::future<void> done = delivered.get_future();
        std::thread(
            [logger, nameSpace, indication](std::unique_ptr<CmpiWrap::CmpiThreadContext> attached,
                                            std::promise<void> finished) {
                try {
                    attached->runAttached(
                        [&](const CmpiContext& own) { deliverNow(logger, own, nameSpace, indication); });
                } catch (...) {
                    logger.error("indication send failure: %s", CmpiWrap::currentExceptionStatus().str().c_str());
                }
                attached.reset();
                finished.set_value();
            },
            std::move(threadContext), std::move(delivered))
            .detach();
        if (done.wait_for(kStopWait) != std::future_status::ready) {
            logger.warn("%s not delivered: the object manager did not take it within %lld ms", what.c_str(),
                        static_cast<long long>(kStopWait.count()));
        }
    } catch (...) {
        logger.error("%s not sent: %s", what.c_str(), CmpiWrap::currentExceptionStatus().str().c_str());
    }
}

} // namespace VKR::IndicationGate
