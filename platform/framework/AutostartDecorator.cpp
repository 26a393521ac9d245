#include "AutostartDecorator.h"

#include "PeerProviders.h"
#include "Settings.h"

#include <utility>

namespace VKR {
namespace {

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
    if (_timer.joinable() || !Settings::workerTimer()) {
        return;
    }
    const CmpiInstance settings = _autoStart.getInstance();
    const auto duration = [&](const char* property) {
        return Settings::pollUnit() * settings.getProperty(property).as<std::uint16_t>();
    };
    const Schedule schedule{duration("WorkerPollIntervalStagger"), duration("WorkerPollInterval")};
    _timer = std::thread([this, schedule](auto threadContext) { runTimer(*threadContext, schedule); },
                         std::make_unique<CmpiWrap::CmpiThreadContext>(broker, context));
}

void AutostartDecorator::runTimer(CmpiWrap::CmpiThreadContext& threadContext, Schedule schedule) {
    PeerProviders peers(logger(), _autoStart.getClassName());
    for (auto pause = schedule.stagger; sleepFor(pause); pause = schedule.interval) {
        try {
            threadContext.runAttached([this, &peers](const CmpiContext& context) {
                peers.load(context);
                // Not through the broker: SFCB deadlocks when a method that it was asked to invoke calls it in turn.
                IgnoredResult result;
                invokeMethod(context, _autoStart.getPath(), kPerformWork, {}, result);
            });
        } catch (...) {
            logger().error("%s failed: %s", kPerformWork, CmpiWrap::currentExceptionStatus().str().c_str());
        }
    }
}

bool AutostartDecorator::sleepFor(std::chrono::milliseconds duration) {
    std::unique_lock lock(_timerMutex);
    return !_wake.wait_for(lock, duration, [this] { return _state == State::Stopping; });
}

bool AutostartDecorator::stop() {
    std::unique_lock lock(_timerMutex);
    if (_state == State::Stopped) {
        return false;
    }
    _state = State::Stopping;
    std::thread timer = std::move(_timer);
    lock.unlock();

    _wake.notify_all();
    if (timer.joinable()) {
        timer.join();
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
    return stop() ? ProviderDecorator::cleanup(context, terminating) : CMPI_RC_OK;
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
    std::unique_lock oneRun(_workMutex, std::defer_lock);
    if (method == kPerformWork) {
        oneRun.lock();
    }
    ProviderDecorator::invokeMethod(context, path, method, args, result);
}

} // namespace VKR
