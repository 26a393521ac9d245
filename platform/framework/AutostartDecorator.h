// The link of a provider chain that serves the auto-start instance and runs the provider's worker on its timer.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "CmpiThreadContext.h"
#include "ProviderDecorator.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace VKR {

class AutostartDecorator final : public ProviderDecorator {
public:
    /// The instance's WorkerPollIntervalStagger and WorkerPollInterval set the timer.
    AutostartDecorator(const CmpiBroker& broker, const Logger& logger, std::unique_ptr<CmpiManagedInstance> autoStart,
                       ProviderFactory makeNext);
    ~AutostartDecorator() override;

    /// Starts the timer, unless the settings forbid it or it is running.
    void initialize(const CmpiBroker& broker, const CmpiContext& context) override;
    /// An idle provider is still watching the hardware, so only a terminating call unloads it. The first ends the
    /// timer and reaches the provider; later ones do nothing, until the provider is initialised again. It waits for a
    /// worker run a second at most: a stopping object manager may never answer the run's up-calls.
    CMPIrc cleanup(const CmpiContext& context, bool terminating) override;

    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    /// Runs of the worker never overlap, whether the timer or a client asks for them. Each begins by delivering the
    /// alerts that IndicationGate holds.
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;

    // These tell IndicationGate what the object manager says.
    void activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void enableIndications(const CmpiContext& context) override;
    void disableIndications(const CmpiContext& context) override;

private:
    struct Schedule {
        std::chrono::milliseconds stagger;
        std::chrono::milliseconds interval;
    };

    struct Timer {
        std::thread thread;
        /// Ready once the thread has detached from the broker.
        std::future<void> ended;
    };

    enum class State { Loaded, Stopping, Stopped };

    bool isAutoStartClass(const CmpiObjectPath& path) const;
    /// One run of the worker, after what was held.
    void work(const CmpiContext& context, const CmpiObjectPath& path, const CmpiArgs& args, CmpiMethodResult& result);
    void runTimer(CmpiWrap::CmpiThreadContext& threadContext, Schedule schedule, unsigned generation);
    /// False when that timer has been stopped meanwhile.
    bool sleepFor(std::chrono::milliseconds duration, unsigned generation);
    /// False when that has been done already.
    bool stop();

    CmpiManagedInstanceCollection _served;
    const CmpiManagedInstance& _autoStart;
    std::mutex _workMutex;

    /// Held through the terminating cleanup, so that a second one does not return before the first is done.
    std::mutex _cleanupMutex;

    std::mutex _timerMutex;
    std::condition_variable _wake;
    State _state = State::Loaded;
    /// Each timer has a number, and runs while it is the latest: one that a cleanup has left ends after its run.
    unsigned _generation = 0;
    Timer _timer;
};

} // namespace VKR
