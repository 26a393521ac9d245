/*
 * Builds the instance collection from the storage library when it is constructed, then answers
 * method calls and runs the worker on it. A call is either the request to perform work, which
 * starts a worker pass, or a method of one instance, which is looked up by its path. Both take the
 * same mutex, so an instance cannot be deleted while its method runs. Sending the heartbeat and
 * posting the status happen outside that lock.
 */
#include "VKRVorplexArrayProvider.h"

#include "ModelFactory.h"
#include "VKR_VXArraySystem.h"
#include "VKR_VXDiskDrive.h"
#include "VKR_VXStorageVolume.h"
#include "VorplexArrayIndication.h"
#include "WorkerPass.h"

namespace VKR {
namespace {

// The constructor's init and the destructor's close have to be given the same value.
constexpr int kAllLocationKinds = 255;
// Returned for a pass that ended without an exception; a failure leaves invokeMethod before any
// data is returned.
constexpr std::uint32_t kWorkDone = 0;

// A null instance is answered with BadCall as an ordinary result, whereas an instance of another
// type than T throws a not-found status.
template <class T>
IdentifyResult invokeOn(const CmpiManagedInstance* instance, const CmpiName& method, const CmpiArgs& args) {
    if (!instance) {
        return IdentifyResult::BadCall;
    }
    const auto* target = dynamic_cast<const T*>(instance);
    if (!target) {
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
    return target->invokeMethod(method, args);
}

} // namespace

VKRVorplexArrayProvider::VKRVorplexArrayProvider(const CmpiBroker& broker, const Logger& logger)
    : CollectionProvider(broker, logger) {
    _logger.info("cxtor()");
    VKRPhysloc::init(kAllLocationKinds);
    // The result may be null, and the factory below is called with it all the same.
    _internalVXControllerMRA = internalVorplexArrayControllerMRAFactory(_logger);
    _cmpiManagedInstanceFactory(_logger, _internalVXControllerMRA.get(), _instanceCollection);
}

VKRVorplexArrayProvider::~VKRVorplexArrayProvider() {
    _logger.info("dxtor() unloading provider");
    // The body runs before the members are destroyed, so the controller library and the collection
    // still exist at this point.
    VKRPhysloc::close(kAllLocationKinds);
}

void VKRVorplexArrayProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path,
                                           const CmpiName& method, const CmpiArgs& args, CmpiMethodResult& result) {
    if (method == kPerformWork) {
        _backgroundWorker(context);
        result.returnData(kWorkDone);
    } else {
        result.returnData(static_cast<std::uint32_t>(invokeInstanceMethod(path, method, args)));
    }
}

IdentifyResult VKRVorplexArrayProvider::invokeInstanceMethod(const CmpiObjectPath& path, const CmpiName& method,
                                                             const CmpiArgs& args) {
    // Held through the lookup and the call itself, because the pointer that the lookup returns is
    // good only as long as no worker pass commits.
    const std::scoped_lock lock(_providerMutex);
    const CmpiName& className = path.getClassName();
    if (className == VKR_VXDiskDrive::kClassName) {
        return invokeOn<VKR_VXDiskDrive>(_instanceCollection.getManagedInstance(path), method, args);
    }
    if (className == VKR_VXStorageVolume::kClassName) {
        return invokeOn<VKR_VXStorageVolume>(_instanceCollection.getManagedInstance(path), method, args);
    }
    if (className == VKR_VXArraySystem::kClassName) {
        return invokeOn<VKR_VXArraySystem>(_instanceCollection.getManagedInstance(path), method, args);
    }
    return IdentifyResult::BadCall;
}

void VKRVorplexArrayProvider::_backgroundWorker(const CmpiContext& context) {
    _logger.info("::_backgroundWorker");
    // Sent before the mutex is taken, so that a slow delivery does not keep readers waiting.
    if (indicationsEnabled() && heartbeatEnabled()) {
        _logger.info("Send heartbeat indication");
        VorplexArrayIndication(_logger, kNameSpace).sendHeartbeat(context);
    }

    std::unique_lock lock(_providerMutex);
    const PassResult pass =
        runWorkerPass(_logger, _internalVXControllerMRA.get(), _instanceCollection, indicationsEnabled(), context);
    lock.unlock();

    if (pass.consolidatedStatus) {
        VKRUtil::postStatus(_logger, context, *pass.consolidatedStatus);
    }
    // Rethrown last, after the status has been posted, so that one failing controller does not
    // withhold the status of the rest.
    if (pass.failure) {
        std::rethrow_exception(pass.failure);
    }
}

} // namespace VKR
