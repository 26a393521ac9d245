/*
 * Publishes when a plug-in's worker runs as an instance whose path has the provider name as its
 * key, with the class name, provider name and stagger taken from the deriving class's settings.
 */
#include "AutoStart.h"

#include "Properties.h"

namespace VKR {
namespace {

constexpr std::uint16_t kWorkerPollInterval = 30;

} // namespace

// Copies the settings but not the strings they point to, which must outlive the instance. The host
// name is read once, here.
AutoStart::AutoStart(const Logger& logger, const std::string& nameSpace, const AutoStartSettings& settings)
    : CmpiManagedInstance(logger, nameSpace, settings.className), _settings(settings),
      _startedHostName(VKRUtil::getHostName()) {}

CmpiObjectPath AutoStart::getPath() const {
    return makePath({{"ProviderName", _settings.providerName}});
}

CmpiInstance AutoStart::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("WorkerMethodNameSpace", getNameSpace());
    instance.addProperty("WorkerPollInterval", kWorkerPollInterval);
    instance.addProperty("WorkerPollIntervalStagger", _settings.stagger);
    instance.addProperty("ProviderStartedHostname", _startedHostName);
    return instance;
}

} // namespace VKR
