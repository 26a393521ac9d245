// The thread that runs a provider's worker on its schedule, attached to the broker.
#pragma once

#include "CmpiThreadContext.h"
#include "CmpiTypes.h"
#include "Logger.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace VKR {

class WorkerTimer {
public:
    struct Schedule {
        std::chrono::milliseconds stagger;
        std::chrono::milliseconds interval;
    };
    using Round = std::function<void(const CmpiContext&)>;
    /// Made anew for each thread, so that what a round keeps belongs to its thread.
    using RoundFactory = std::function<Round()>;

    /// How long stop() waits for a round: long enough for one whose up-calls fail at once.
    static constexpr std::chrono::seconds kStopWait{1};

    WorkerTimer(Logger logger, RoundFactory makeRound);
    WorkerTimer(const WorkerTimer&) = delete;
    WorkerTimer& operator=(const WorkerTimer&) = delete;
    ~WorkerTimer();

    /// Starts the thread, unless it runs. Inside a call from the object manager.
    void start(const CmpiBroker& broker, const CmpiContext& context, Schedule schedule);
    /// Wakes the thread and waits for it kStopWait at most. One still inside a round is left to end by itself after
    /// it, and a later start() makes a new thread.
    void stop();

private:
    struct Thread {
        std::thread thread;
        /// Ready once the thread has detached from the broker.
        std::future<void> ended;
    };

    void run(CmpiWrap::CmpiThreadContext& threadContext, const Round& round, Schedule schedule, unsigned generation);
    /// False when that thread has been stopped meanwhile.
    bool sleepFor(std::chrono::milliseconds duration, unsigned generation);

    Logger _logger;
    RoundFactory _makeRound;
    std::mutex _mutex;
    std::condition_variable _wake;
    /// Each thread has a number, and runs while it is the latest.
    unsigned _generation = 0;
    Thread _thread;
};

} // namespace VKR
