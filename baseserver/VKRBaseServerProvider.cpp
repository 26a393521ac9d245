#include "VKRBaseServerProvider.h"

#include "BaseServerAssociations.h"
#include "MPMRA.h"
#include "MethodArguments.h"
#include "Properties.h"
#include "VKR_SystemFirmware.h"

#include <new>
#include <utility>
#include <vector>

namespace VKR {
namespace {

using SystemData = ComputerSystemMRADataObject;

// The methods' return values.
constexpr std::uint32_t kSuccess = 0;
constexpr std::uint32_t kTestStillPending = 3;

template <class Step>
void runCreationStep(const Logger& logger, const char* outOfMemoryMessage, Step step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        logger.error("%s", outOfMemoryMessage);
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, outOfMemoryMessage);
    }
}

std::optional<BaseServerEvent> shutdownEvent(shutdownCauseEnum cause) {
    switch (cause) {
    case shutdownCauseEnum::Cause1:
        return BaseServerEvent::ShutdownCause1;
    case shutdownCauseEnum::Cause2:
        return BaseServerEvent::ShutdownCause2;
    case shutdownCauseEnum::Cause3:
        return BaseServerEvent::ShutdownCause3;
    case shutdownCauseEnum::Cause4:
        return BaseServerEvent::ShutdownCause4;
    default:
        return std::nullopt;
    }
}

std::vector<std::string> postingClassNames() {
    return {kPostingClasses.begin(), kPostingClasses.end()};
}

std::string toString(const GroupStatus& groupStatus) {
    std::string text;
    for (const auto& [className, status] : groupStatus) {
        text += '(' + className + ", " + std::to_string(status) + ") ";
    }
    return text;
}

} // namespace

VKRBaseServerProvider::VKRBaseServerProvider(const CmpiBroker& broker, const Logger& logger)
    : CollectionProvider(broker, logger), _board(logger, postingClassNames()) {
    _logger.info("cxtor()");
    setHostNameInMP();
    _logger.info("VKR Providers Version:%s\n", kProvidersVersion);
}

VKRBaseServerProvider::~VKRBaseServerProvider() {
    _logger.info("dxtor()");
}

void VKRBaseServerProvider::setHostNameInMP() const {
    const std::unique_ptr<MPMRA> processors = mpMRAFactory(_logger);
    if (!processors) {
        _logger.error("failed to create MPMRA from factory!");
    } else if (processors->setMPHostName(VKRUtil::getHostName()) != kMRAOk) {
        _logger.error("failed to set Host Name in MP!");
    }
}

CMPIrc VKRBaseServerProvider::cleanup(const CmpiContext& context, bool terminating) {
    if (terminating && indicationsEnabled()) {
        BaseServerIndication(_logger, kNameSpace).sendAtStop(context, BaseServerEvent::Stopped);
    }
    return CMPI_RC_OK;
}

template <class T>
bool VKRBaseServerProvider::hasInstancesOf() const {
    return !_instanceCollection.instancesOf<T>().empty();
}

std::unique_lock<std::mutex> VKRBaseServerProvider::beginRead(const CmpiContext& context) {
    std::unique_lock lock(_instanceMutex);
    // Until the system objects are there, another request can add to the collection at any moment.
    if (createMissingInstances(context)) {
        lock.unlock();
    }
    return lock;
}

void VKRBaseServerProvider::ensureInstances(const CmpiContext& context) {
    const std::scoped_lock lock(_instanceMutex);
    createMissingInstances(context);
}

bool VKRBaseServerProvider::createMissingInstances(const CmpiContext& context) {
    if (hasInstancesOf<VKR_ComputerSystem>()) {
        return true;
    }
    _cmpiManagedInstanceFactory(context);
    return hasInstancesOf<VKR_ComputerSystem>();
}

/// Makes each group of objects that is not there yet. A group counts as made once its first object is there, so that
/// nothing is made twice, also after an attempt that failed half-way.
void VKRBaseServerProvider::_cmpiManagedInstanceFactory(const CmpiContext& context) {
    _logger.info("_cmpiManagedInstanceFactory");
    if (const std::optional<SystemData> data = readSystemData(context)) {
        _lastStart = readLastStart(*data);
        runCreationStep(_logger, "_cmpiManagedInstanceFactory failed to create objects!",
                        [&] { createSystemObjects(*data); });
    }
    if (!hasInstancesOf<VKR_SystemFirmware>()) {
        runCreationStep(_logger, "_cmpiManagedInstanceFactory failed to create firmware objects!",
                        [&] { createFirmwareObjects(); });
    }
}

std::optional<SystemData> VKRBaseServerProvider::readSystemData(const CmpiContext& context) {
    if (_hypervisor.caption.empty()) {
        _hypervisor = readHypervisorIdentity(_logger, context);
    }
    SystemData data;
    data.setHostOSCaption(_hypervisor.caption);
    if (const std::optional<std::time_t> bootTime = _hypervisor.lastBootUpTime()) {
        data.setLastBootUpTime(*bootTime);
    }

    // Each request and run tries again while the system cannot be read: only the first failure is an error.
    const auto failed = [this](const char* message) {
        if (std::exchange(_systemReadFailed, true)) {
            _logger.info("%s", message);
        } else {
            _logger.error("%s", message);
        }
        return std::nullopt;
    };
    _computerSystemMRA = computerSystemMRAFactory(_logger);
    if (!_computerSystemMRA) {
        return failed("failed to create _computerSystemMRA from factory!");
    }
    if (_computerSystemMRA->getFirstData(data) != kMRAOk) {
        return failed("failed to _computerSystemMRA::getFirstData()");
    }
    return data;
}

VKRBaseServerProvider::LastStart VKRBaseServerProvider::readLastStart(const SystemData& data) const {
    LastStart lastStart;
    lastStart.shutdownCause = readOr(data, &SystemData::getShutdownCause);
    if (readOr(data, &SystemData::getPostErrOccurred)) {
        _logger.info("Getting post error information");
        lastStart.postErrors = {.codes = readOr(data, &SystemData::getPostErrorCodes),
                                .messages = readOr(data, &SystemData::getPostErrorMessages)};
    }
    return lastStart;
}

void VKRBaseServerProvider::createSystemObjects(const SystemData& data) {
    const auto& system = _instanceCollection.create<VKR_ComputerSystem>(kNameSpace, data, *_computerSystemMRA);

    const auto& operatingSystem = _instanceCollection.create<VKR_OperatingSystem>(kNameSpace, data);
    _instanceCollection.create<VKR_RunningOS>(kNameSpace, operatingSystem, system);
    _instanceCollection.create<VKR_InstalledOS>(kNameSpace, operatingSystem, system);

    const auto& chassis = _instanceCollection.create<VKR_ComputerSystemChassis>(kNameSpace, data);
    _instanceCollection.create<VKR_ComputerSystemPackage>(kNameSpace, chassis, system, data);

    const auto& providers = _instanceCollection.create<VKR_VKRSoftwareIdentity>(kNameSpace, data);
    _instanceCollection.create<VKR_VKRInstalledSoftwareIdentity>(kNameSpace, providers, system);
}

void VKRBaseServerProvider::createFirmwareObjects() {
    const std::unique_ptr<SFWMRA> records = sfwMRAFactory(_logger);
    if (!records) {
        _logger.error("failed to create System Firmware MRA from factory!");
        return;
    }
    const CmpiObjectPath system = VKRUtil::getComputerSystemPath();
    SFWMRADataObject data;
    int index = 0;
    for (int rc = records->getFirstData(data); rc == kMRAOk; rc = records->getNextData(data)) {
        const auto firmware = _instanceCollection.create<VKR_SystemFirmware>(kNameSpace, data, ++index).getPath();
        _instanceCollection.create<VKR_SystemElementFirmwareIdentity>(kNameSpace, data, system, firmware);
        _instanceCollection.create<VKR_SystemInstalledFirmwareIdentity>(kNameSpace, system, firmware);
    }
}

/// The lock is not held while the result is used: an associator fetched through the broker can come back here.
AddOpStatusInstanceResult VKRBaseServerProvider::withGroupStatus(CmpiInstanceResult& result) {
    const std::scoped_lock lock(_groupStatusMutex);
    for (const auto& [className, status] : _board.read()) {
        if (const auto shown = _groupStatus.find(className); shown == _groupStatus.end() || shown->second != status) {
            recordStatus(className, status);
        }
    }
    return {result, _groupStatus};
}

void VKRBaseServerProvider::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                          CmpiInstanceResult& result) {
    AddOpStatusInstanceResult decorated = withGroupStatus(result);
    CollectionProvider::enumInstances(context, classPath, decorated);
}

void VKRBaseServerProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                        CmpiInstanceResult& result) {
    AddOpStatusInstanceResult decorated = withGroupStatus(result);
    CollectionProvider::getInstance(context, path, decorated);
}

void VKRBaseServerProvider::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    AddOpStatusInstanceResult decorated = withGroupStatus(result);
    CollectionProvider::associators(context, path, filter, decorated);
}

void VKRBaseServerProvider::activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) {
    ensureInstances(context);
    CollectionProvider::activateFilter(context, filter);
}

void VKRBaseServerProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath& /*path*/,
                                         const CmpiName& method, const CmpiArgs& args, CmpiMethodResult& result) {
    if (method == kPerformWork) {
        result.returnData(_backgroundWorker(context));
    } else if (method == "PostStatus") {
        result.returnData(postStatus(args));
    } else if (method == "SendTestIndication") {
        result.returnData(sendTestIndication(args));
    } else {
        throw CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
    }
}

/// A client may call this through the broker, and SFCB deadlocks when such a call calls the broker in turn. So it must
/// neither create the instances nor wait for their creation.
std::uint32_t VKRBaseServerProvider::postStatus(const CmpiArgs& args) {
    const PostedStatus posted = readPostStatusArguments(_logger, args);
    const std::scoped_lock lock(_groupStatusMutex);
    recordStatus(posted.className, posted.status);
    return kSuccess;
}

void VKRBaseServerProvider::recordStatus(const std::string& className, std::uint16_t status) {
    _logger.info("Received status update from %s -> %d", className.c_str(), status);
    _groupStatus[className] = status;
    _logger.info("Group status now %s", toString(_groupStatus).c_str());
}

std::uint32_t VKRBaseServerProvider::sendTestIndication(const CmpiArgs& args) {
    const BaseServerEvent event = readSendTestIndicationArguments(_logger, args);

    const std::scoped_lock lock(_pendingTestMutex);
    if (_pendingTestEventID) {
        return kTestStillPending;
    }
    _pendingTestEventID = event;
    return kSuccess;
}

std::uint32_t VKRBaseServerProvider::_backgroundWorker(const CmpiContext& context) {
    ensureInstances(context);
    _logger.info("::_backgroundWorker");
    if (!indicationsEnabled()) {
        return kSuccess;
    }
    _logger.info("Creating BaseServerIndication object");
    const BaseServerIndication sender(_logger, kNameSpace);
    _logger.info("Done creating BaseServerIndication object");

    if (_startupEvent == StartupEvent::Unsent) {
        _startupEvent = StartupEvent::Pending;
        sender.sendIndication(context, BaseServerEvent::Started, {}, [this](bool delivered) {
            _startupEvent = delivered ? StartupEvent::Sent : StartupEvent::Unsent;
        });
    }
    if (heartbeatEnabled()) {
        sender.sendIndication(context, BaseServerEvent::Heartbeat);
    }
    reportLastStart(context, sender);
    if (VKRUtil::TestIndicationsEnabled()) {
        sender.sendIndication(context, BaseServerEvent::InformationalTest);
    }
    sendPendingTest(context, sender);
    return kSuccess;
}

void VKRBaseServerProvider::reportLastStart(const CmpiContext& context, const BaseServerIndication& sender) {
    // If this run's own creation found nothing, a request's may be writing _lastStart right now.
    std::unique_lock lock(_instanceMutex);
    const LastStart lastStart = std::exchange(_lastStart, {});
    lock.unlock();

    if (const std::optional<BaseServerEvent> event = shutdownEvent(lastStart.shutdownCause)) {
        sender.sendIndication(context, *event);
    }
    if (lastStart.postErrors) {
        sender.sendIndication(context, BaseServerEvent::PostErrors, *lastStart.postErrors);
    }
}

void VKRBaseServerProvider::sendPendingTest(const CmpiContext& context, const BaseServerIndication& sender) {
    const std::scoped_lock lock(_pendingTestMutex);
    if (const std::optional<BaseServerEvent> event = std::exchange(_pendingTestEventID, std::nullopt)) {
        sender.sendIndication(context, *event);
    }
}

} // namespace VKR
