// The link of a provider chain that serves the auto-start instance and runs the provider's worker: on its timer or
// when a client asks, one run at a time, each one begun by the indication gate and, on the timer, by peer loading.
#pragma once

#include "CmpiManagedInstanceCollection.h"
#include "IndicationGate.h"
#include "PeerProviders.h"
#include "ProviderDecorator.h"
#include "WorkerTimer.h"

#include <mutex>

namespace VKR {

class AutostartDecorator final : public ProviderDecorator {
public:
    /// The instance's WorkerPollIntervalStagger and WorkerPollInterval set the timer.
    AutostartDecorator(const CmpiBroker& broker, const Logger& logger, std::unique_ptr<CmpiManagedInstance> autoStart,
                       ProviderFactory makeNext);

    /// Starts the timer, unless the settings forbid it or it is running.
    void initialize(const CmpiBroker& broker, const CmpiContext& context) override;
    /// An idle provider is still watching the hardware, so only a terminating call unloads it. The first one refuses
    /// every later up-call of the worker, stops the timer and reaches the provider; later ones do nothing, until the
    /// provider is initialised again.
    CMPIrc cleanup(const CmpiContext& context, bool terminating) override;
    /// From the end of that first terminating cleanup until the provider is initialised again.
    bool hasEnded() const override;

    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    /// Runs of the worker never overlap, whether the timer or a client asks for them.
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;

    // These tell IndicationGate what the object manager says.
    void activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void enableIndications(const CmpiContext& context) override;
    void disableIndications(const CmpiContext& context) override;

private:
    bool isAutoStartClass(const CmpiObjectPath& path) const;
    /// A run of the timer; each timer thread has peers of its own, since one that a cleanup left may still run.
    void timerRun(const CmpiContext& context, PeerProviders& peers);
    /// One run of the worker, after what was held; the caller has begun an IndicationGate::Run.
    void work(const CmpiContext& context, const CmpiObjectPath& path, const CmpiArgs& args, CmpiMethodResult& result,
              const IndicationGate::Run& run);

    CmpiManagedInstanceCollection _served;
    const CmpiManagedInstance& _autoStart;
    std::mutex _workMutex;
    WorkerTimer _timer;

    /// Held through the terminating cleanup, so that a second one does not return before the first is done.
    std::mutex _cleanupMutex;
    /// Guards the two below, and the start of the timer, so that no timer starts once a cleanup has begun.
    mutable std::mutex _stateMutex;
    bool _cleaning = false;
    bool _cleanedUp = false;
};

} // namespace VKR
