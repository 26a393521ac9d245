/*
 * Runs rounds on a thread for as long as the thread's number is the latest. start() gives out the
 * number and run() alternates between sleeping and working. stop() raises the number under the
 * mutex, so even a thread that it had to leave behind ends after its round and cannot carry on
 * beside a newer one.
 */
#include "WorkerTimer.h"

#include "CmpiStatus.h"

#include <utility>

namespace VKR {

WorkerTimer::WorkerTimer(Logger logger, RoundFactory makeRound)
    : _logger(std::move(logger)), _makeRound(std::move(makeRound)) {}

WorkerTimer::~WorkerTimer() {
    stop();
}

void WorkerTimer::start(const CmpiBroker& broker, const CmpiContext& context, Schedule schedule) {
    const std::scoped_lock lock(_mutex);
    if (_thread.thread.joinable()) {
        return;
    }
    auto threadContext = std::make_unique<CmpiWrap::CmpiThreadContext>(broker, context);
    std::promise<void> ended;
    _thread.ended = ended.get_future();
    _thread.thread = std::thread(
        [this, round = _makeRound(), schedule,
         generation = ++_generation](std::unique_ptr<CmpiWrap::CmpiThreadContext> attached, std::promise<void> done) {
            run(*attached, round, schedule, generation);
            // Detaching comes before the promise is kept, so that the time limit in stop() covers
            // it too; join() has none.
            attached.reset();
            done.set_value();
        },
        std::move(threadContext), std::move(ended));
}

void WorkerTimer::run(CmpiWrap::CmpiThreadContext& threadContext, const Round& round, Schedule schedule,
                      unsigned generation) {
    // The pause counts from the end of a round: with a stagger of 5 s, an interval of 60 s and
    // rounds of 2 s, rounds begin at 5, 67 and 129 s.
    for (auto pause = schedule.stagger; sleepFor(pause, generation); pause = schedule.interval) {
        try {
            threadContext.runAttached(round);
        } catch (...) {
            _logger.error("PerformWork failed: %s", CmpiWrap::currentExceptionStatus().str().c_str());
        }
    }
}

bool WorkerTimer::sleepFor(std::chrono::milliseconds duration, unsigned generation) {
    std::unique_lock lock(_mutex);
    return !_wake.wait_for(lock, duration, [this, generation] { return _generation != generation; });
}

void WorkerTimer::stop() {
    std::unique_lock lock(_mutex);
    ++_generation;
    Thread stopped = std::exchange(_thread, {});
    // The sleeper needs the mutex to wake and see the new number, so waiting with it held would
    // use up kStopWait.
    lock.unlock();

    _wake.notify_all();
    if (!stopped.thread.joinable()) {
        return;
    }
    if (stopped.ended.wait_for(kStopWait) == std::future_status::ready) {
        stopped.thread.join();
    } else {
        // The timer is never destroyed while its thread runs, so the thread may finish its round after this returns.
        _logger.warn("the worker is still waiting for the object manager; its thread is left to end by itself");
        stopped.thread.detach();
    }
}

} // namespace VKR
