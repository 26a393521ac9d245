#include "AutostartDecorator.h"

#include "IndicationGate.h"
#include "PeerProviders.h"
#include "Settings.h"

#include <utility>

namespace VKR {
namespace {

/// Long enough for a run that is not waiting for the object manager to end.
constexpr std::chrono::seconds kStopWait{1};

class IgnoredResult final : public CmpiMethodResult {
public:
    void returnData(std::uint32_t) override {}
};

} // namespace

AutostartDecorator::AutostartDecorator(const CmpiBroker& broker, const Logger& logger,
                                       std::unique_ptr<CmpiManagedInstance> autoStart, ProviderFactory makeNext)
    : ProviderDecorator(broker, logger, makeNext), _served(logger),
      _autoStart(_served.createInstance(std::move(autoStart))) {}

AutostartDecorator::~AutostartDecorator() {
    stop();
}

void AutostartDecorator::initialize(const CmpiBroker& broker, const CmpiContext& context) {
    ProviderDecorator::initialize(broker, context);

    const std::scoped_lock lock(_timerMutex);
    // The run that a cleanup is waiting for may itself have caused this call, so it must not wait in turn.
    if (_state == State::Stopping) {
        return;
    }
    _state = State::Loaded;
    if (_timer.thread.joinable() || !Settings::workerTimer()) {
        return;
    }
    const CmpiInstance settings = _autoStart.getInstance();
    const auto duration = [&](const char* property) {
        return Settings::pollUnit() * settings.getProperty(property).as<std::uint16_t>();
    };
    const Schedule schedule{duration("WorkerPollIntervalStagger"), duration("WorkerPollInterval")};
    auto threadContext = std::make_unique<CmpiWrap::CmpiThreadContext>(broker, context);
    std::promise<void> ended;
    _timer.ended = ended.get_future();
    _timer.thread = std::thread(
        [this, schedule, generation = ++_generation](std::unique_ptr<CmpiWrap::CmpiThreadContext> attached,
                                                     std::promise<void> done) {
            runTimer(*attached, schedule, generation);
            attached.reset();
            done.set_value();
        },
        std::move(threadContext), std::move(ended));
}

void AutostartDecorator::runTimer(CmpiWrap::CmpiThreadContext& threadContext, Schedule schedule, unsigned generation) {
    PeerProviders peers(logger(), _autoStart.getClassName());
    for (auto pause = schedule.stagger; sleepFor(pause, generation); pause = schedule.interval) {
        try {
            threadContext.runAttached([this, &peers](const CmpiContext& context) {
                IndicationGate::beginRun();
                peers.load(context);
                // Not through the broker: SFCB deadlocks when a method that it was asked to invoke calls it in turn.
                IgnoredResult result;
                work(context, _autoStart.getPath(), {}, result);
            });
        } catch (...) {
            logger().error("%s failed: %s", kPerformWork, CmpiWrap::currentExceptionStatus().str().c_str());
        }
    }
}

bool AutostartDecorator::sleepFor(std::chrono::milliseconds duration, unsigned generation) {
    std::unique_lock lock(_timerMutex);
    return !_wake.wait_for(lock, duration, [this, generation] { return _generation != generation; });
}

bool AutostartDecorator::stop() {
    std::unique_lock lock(_timerMutex);
    if (_state == State::Stopped) {
        return false;
    }
    _state = State::Stopping;
    ++_generation;
    Timer timer = std::exchange(_timer, {});
    lock.unlock();

    _wake.notify_all();
    if (timer.thread.joinable()) {
        if (timer.ended.wait_for(kStopWait) == std::future_status::ready) {
            timer.thread.join();
        } else {
            // The decorator is never destroyed, so the thread may finish its run whenever the call returns.
            logger().warn("the worker is still waiting for the object manager; its thread is left to end by itself");
            timer.thread.detach();
        }
    }
    lock.lock();
    _state = State::Stopped;
    return true;
}

CMPIrc AutostartDecorator::cleanup(const CmpiContext& context, bool terminating) {
    if (!terminating) {
        return CMPI_RC_DO_NOT_UNLOAD;
    }
    const std::scoped_lock lock(_cleanupMutex);
    if (!stop()) {
        return CMPI_RC_OK;
    }
    const CMPIrc answer = ProviderDecorator::cleanup(context, terminating);
    IndicationGate::reset();
    return answer;
}

bool AutostartDecorator::isAutoStartClass(const CmpiObjectPath& path) const {
    return path.getClassName() == _autoStart.getClassName();
}

void AutostartDecorator::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                           CmpiObjectPathResult& result) {
    if (isAutoStartClass(classPath)) {
        _served.enumInstanceNames(result, classPath);
    } else {
        ProviderDecorator::enumInstanceNames(context, classPath, result);
    }
}

void AutostartDecorator::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                       CmpiInstanceResult& result) {
    if (isAutoStartClass(classPath)) {
        _served.enumInstances(result, classPath);
    } else {
        ProviderDecorator::enumInstances(context, classPath, result);
    }
}

void AutostartDecorator::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                     CmpiInstanceResult& result) {
    if (!isAutoStartClass(path)) {
        ProviderDecorator::getInstance(context, path, result);
    } else if (!_served.getInstance(result, path)) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
}

void AutostartDecorator::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                      const CmpiArgs& args, CmpiMethodResult& result) {
    if (method == kPerformWork) {
        IndicationGate::beginRun();
        work(context, path, args, result);
    } else {
        ProviderDecorator::invokeMethod(context, path, method, args, result);
    }
}

void AutostartDecorator::work(const CmpiContext& context, const CmpiObjectPath& path, const CmpiArgs& args,
                              CmpiMethodResult& result) {
    const std::scoped_lock oneRun(_workMutex);
    IndicationGate::releaseHeld(context);
    ProviderDecorator::invokeMethod(context, path, kPerformWork, args, result);
}

void AutostartDecorator::activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) {
    // First: from the provider's call on, its worker makes alerts.
    IndicationGate::filterActivated();
    ProviderDecorator::activateFilter(context, filter);
}

void AutostartDecorator::enableIndications(const CmpiContext& context) {
    IndicationGate::indicationsEnabled();
    ProviderDecorator::enableIndications(context);
}

void AutostartDecorator::disableIndications(const CmpiContext& context) {
    ProviderDecorator::disableIndications(context);
    IndicationGate::indicationsDisabled();
}

} // namespace VKR
