#include "AutostartDecorator.h"

#include "IndicationGate.h"
#include "Settings.h"

#include <memory>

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
      _autoStart(_served.createInstance(std::move(autoStart))), _timer(logger, [this] {
          auto peers = std::make_shared<PeerProviders>(this->logger(), _autoStart.getClassName());
          return [this, peers](const CmpiContext& context) { timerRun(context, *peers); };
      }) {
    if (const std::optional<std::string> problem = Settings::pollUnitProblem()) {
        this->logger().error("%s; the poll unit stays one second", problem->c_str());
    }
}

void AutostartDecorator::initialize(const CmpiBroker& broker, const CmpiContext& context) {
    ProviderDecorator::initialize(broker, context);

    const std::scoped_lock lock(_stateMutex);
    // The run that a cleanup is waiting for may itself have caused this call: the timer stays off until the next one.
    if (_cleaning) {
        return;
    }
    _cleanedUp = false;
    if (!Settings::workerTimer()) {
        return;
    }
    const CmpiInstance settings = _autoStart.getInstance();
    const auto duration = [&](const char* property) {
        return Settings::pollUnit() * settings.getProperty(property).as<std::uint16_t>();
    };
    _timer.start(broker, context, {duration("WorkerPollIntervalStagger"), duration("WorkerPollInterval")});
}

CMPIrc AutostartDecorator::cleanup(const CmpiContext& context, bool terminating) {
    if (!terminating) {
        return CMPI_RC_DO_NOT_UNLOAD;
    }
    const std::scoped_lock oneCleanup(_cleanupMutex);
    {
        const std::scoped_lock lock(_stateMutex);
        if (_cleanedUp) {
            return CMPI_RC_OK;
        }
        _cleaning = true;
    }
    // First, so that a run under way ends at its next up-call instead of waiting for a manager that may never answer.
    CmpiWrap::CmpiThreadContext::refuseUpCalls();
    _timer.stop();
    const CMPIrc answer = ProviderDecorator::cleanup(context, terminating);
    IndicationGate::reset();

    const std::scoped_lock lock(_stateMutex);
    _cleaning = false;
    _cleanedUp = true;
    return answer;
}

bool AutostartDecorator::hasEnded() const {
    const std::scoped_lock lock(_stateMutex);
    return _cleanedUp;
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
        return;
    }
    if (!_served.getInstance(result, path)) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
}

void AutostartDecorator::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                      const CmpiArgs& args, CmpiMethodResult& result) {
    if (method == kPerformWork) {
        const IndicationGate::Run run;
        work(context, path, args, result, run);
    } else {
        ProviderDecorator::invokeMethod(context, path, method, args, result);
    }
}

void AutostartDecorator::timerRun(const CmpiContext& context, PeerProviders& peers) {
    // Before the peers: loading them can take as long as the manager's start.
    const IndicationGate::Run run;
    peers.load(context);
    // Not through the broker: SFCB deadlocks when a method that it was asked to invoke calls it in turn.
    IgnoredResult result;
    work(context, _autoStart.getPath(), {}, result, run);
}

void AutostartDecorator::work(const CmpiContext& context, const CmpiObjectPath& path, const CmpiArgs& args,
                              CmpiMethodResult& result, const IndicationGate::Run& run) {
    const std::scoped_lock oneRun(_workMutex);
    run.releaseHeld(context);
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
