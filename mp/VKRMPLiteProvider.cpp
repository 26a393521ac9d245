/*
 * Builds the management processors' instances and associations once, at construction, then serves
 * reads, changes of the Included switch and background work on them. Processors come first, then
 * the collection that sums up their status, then the view that watches the collection. Status is
 * recomputed by resetting the collection and showing it the whole set of instances again. Requests
 * and the worker share this state under _providerMutex, which is released before a status is
 * posted or an alert is sent.
 */
#include "VKRMPLiteProvider.h"

#include "MPAssociations.h"
#include "VKREVFilters.h"
#include "VKR_AutoStartMP.h"
#include "VKR_MPFirmware.h"
#include "VKR_MPMemberOfCollection.h"
#include "VKR_ManagementController.h"

#include <algorithm>

namespace VKR {
namespace {

CmpiStatus notWritable(const CmpiName& className) {
    return CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, className.str() + " cannot be modified");
}

} // namespace

VKRMPLiteProvider::VKRMPLiteProvider(const CmpiBroker& broker, const Logger& logger)
    : CollectionProvider(broker, logger) {
    _logger.info("cxtor()");
    // A failed init is logged and construction goes on.
    if (const int result = VKREVFilters::init(); result != 0) {
        _logger.info("Init EV for filter failed with %d", result);
    }
    _cmpiManagedInstanceFactory();
}

VKRMPLiteProvider::~VKRMPLiteProvider() {
    _logger.info("dxtor()");
    VKREVFilters::close();
}

void VKRMPLiteProvider::_cmpiManagedInstanceFactory() {
    _logger.info("_cmpiManagedInstanceFactory");
    _mpMRA = mpMRAFactory(_logger);
    // Leaves the provider alive but empty. _collection stays null, which the worker checks before
    // it touches the collection or the view.
    if (!_mpMRA) {
        _logger.error("failed to create MPMRA from factory!");
        return;
    }
    try {
        // The processors must exist first: their worst status is the collection's starting value,
        // and createCollection walks _processors.
        createCollection(createProcessors());
    } catch (...) {
        _logger.error("_cmpiManagedInstanceFactory failure!");
        throw;
    }
}

operationalStatus VKRMPLiteProvider::createProcessors() {
    // Unknown ranks below OK, so the first known status replaces it. Statuses OK, Degraded, OK
    // give Degraded; without processors the result stays Unknown.
    operationalStatus worst = operationalStatus::Unknown;
    MPMRADataObject record;
    int code = _mpMRA->getFirstData(record);
    for (; code == kMRAOk; code = _mpMRA->getNextData(record)) {
        // The number is taken before the new pointer is stored, so counting starts at 1.
        // _processors does not own the objects: they belong to _instanceCollection and must keep
        // their addresses.
        _processors.push_back(&createProcessor({record, _processors.size() + 1, _mpMRA.get()}));
        worst = std::max(worst, _processors.back()->getOpStatus());
    }
    // The walk stops at the first code other than kMRAOk. For an error this is logged, and the
    // processors found so far are kept.
    if (code != kMRAEndOfData) {
        _logger.error("MP MRA get data object failed!");
    }
    return worst;
}

// Makes the processor, its controller and its firmware from the same source, then the associations
// between them. Each association is built from paths, so the instances at both its ends are
// created before it.
VKR_ManagementProcessor& VKRMPLiteProvider::createProcessor(const ProcessorSource& source) {
    auto& processor = _instanceCollection.create<VKR_ManagementProcessor>(kNameSpace, source);
    const CmpiObjectPath path = processor.getPath();

    const CmpiObjectPath controller =
        _instanceCollection.create<VKR_ManagementController>(kNameSpace, source).getPath();
    _instanceCollection.create<VKR_MPControllerMP>(kNameSpace, path, controller);

    const CmpiObjectPath firmware = _instanceCollection.create<VKR_MPFirmware>(kNameSpace, source).getPath();
    _instanceCollection.create<VKR_MPElementFirmwareIdentity>(kNameSpace, firmware, path);
    _instanceCollection.create<VKR_MPInstalledFirmwareIdentity>(kNameSpace, firmware, path);
    return processor;
}

void VKRMPLiteProvider::createCollection(operationalStatus startStatus) {
    const CmpiObjectPath system = VKRUtil::getComputerSystemPath();
    _collection = &_instanceCollection.create<VKR_MPCollection>(kNameSpace, startStatus);
    _instanceCollection.create<VKR_MPHostedCollection>(kNameSpace, system, _collection->getPath());

    // Must come before the loop, since synchronizeSwitch is given *_dataStore and _evFilter.
    openSwitchStores();
    for (VKR_ManagementProcessor* processor : _processors) {
        _instanceCollection.create<VKR_MPComponentCS>(kNameSpace, system, processor->getPath());
        _instanceCollection.create<VKR_MPMemberOfCollection>(kNameSpace, *_collection, *processor);
        synchronizeSwitch(_logger, *processor, {*_dataStore, _evFilter});
    }

    // The view takes its member list by value, so _processors has to be complete by now. It also
    // keeps a reference to the collection.
    _view = &_instanceCollection.create<VKR_MPConsolidatedStatusView>(kNameSpace, *_collection, _processors);
    _instanceCollection.create<VKR_MPScopedConsolidatedStatusView>(kNameSpace, system, _view->getPath());

    _collection->updateStatusFilter(_instanceCollection, *_dataStore);
    // Without a reset: until the first recomputation the excluded processors count too.
    raiseStatus(false);
}

void VKRMPLiteProvider::openSwitchStores() {
    _logger.info("calling makeDataStore for MPLiteProvider...");
    _dataStore = makeDataStore(VKR_AutoStartMP::kSettings.providerName);

    _logger.info("Getting EV");
    if (const int result = VKREVFilters::getMPEVFilter(_evFilter); result != 0) {
        _logger.info("Getting EV for filter failed with %d", result);
        // Construction continues with _evFilter as the failed call left it; the data store has
        // already been made.
        return;
    }
    _logger.info("Getting EV for filter worked size = %zu", _evFilter.size());
    for (std::size_t position = 0; position < _evFilter.size(); ++position) {
        _logger.info("EV filter value [%zu] = %d", position, _evFilter[position] ? 1 : 0);
    }
}

std::unique_lock<std::mutex> VKRMPLiteProvider::beginRead(const CmpiContext&) {
    // The lock moves to the caller and holds for as long as the caller keeps the returned object.
    return std::unique_lock(_providerMutex);
}

void VKRMPLiteProvider::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                    CmpiInstanceResult& result) {
    // The collection's status is brought up to date before it is read. The block ends the lock
    // before the base class runs, because beginRead takes the same std::mutex and a thread must
    // not lock that twice.
    if (path.getClassName() == VKR_MPCollection::kClassName) {
        const std::scoped_lock lock(_providerMutex);
        // recomputeStatus dereferences _collection. In an empty provider this lookup finds
        // nothing, so the null pointer is not reached.
        if (_instanceCollection.getManagedInstance(path)) {
            recomputeStatus(false);
        }
    }
    CollectionProvider::getInstance(context, path, result);
}

void VKRMPLiteProvider::modifyInstance(const CmpiContext&, const CmpiObjectPath& path, const CmpiInstance& instance,
                                       const CmpiPropertyList& properties) {
    _logger.info("modifyInstance()");
    // Checked before the lock is taken and outside the try block, so this refusal is not logged as
    // an exception.
    if (instance.getClassName() != VKR_MPMemberOfCollection::kClassName) {
        throw notWritable(instance.getClassName());
    }
    try {
        // The lock lives inside the try block, so it is already released when the handler logs.
        const std::scoped_lock lock(_providerMutex);
        modifyMember(path, instance, properties);
    } catch (const CmpiStatus& status) {
        _logger.error("::modifyInstance() exception: %s", status.str().c_str());
        throw;
    }
}

void VKRMPLiteProvider::modifyMember(const CmpiObjectPath& path, const CmpiInstance& instance,
                                     const CmpiPropertyList& properties) {
    CmpiManagedInstance* found = _instanceCollection.getManagedInstance(path);
    // A hidden instance is answered just like one that does not exist.
    if (!found || !found->visible()) {
        _logger.warn("instance not found");
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
    _logger.info("Found VKR_MPMemberOfCollection instance path in collection");
    // modifyInstance checked the class of the instance sent, while this checks the object that the
    // path leads to. The two may differ.
    auto* member = dynamic_cast<VKR_MPMemberOfCollection*>(found);
    if (!member) {
        throw notWritable(found->getClassName());
    }
    // True means that the switch changed. The pass then recomputes the status and marks the filter
    // as changed, which the next worker run can report.
    if (member->modifyInstance(instance, properties, {*_dataStore, _evFilter})) {
        recomputeStatus(true);
    }
}

void VKRMPLiteProvider::recomputeStatus(bool filterChanged) {
    // raiseStatus can only raise, so the reset is what lets the status fall. When the one Degraded
    // processor is excluded and the others are OK, the result is OK; without the reset it would
    // stay Degraded.
    _collection->resetStatus();
    raiseStatus(filterChanged);
}

void VKRMPLiteProvider::raiseStatus(bool filterChanged) {
    // Goes through the instances of all classes; the collection itself picks out the processors.
    for (const CmpiManagedInstance* instance : _instanceCollection.instances()) {
        _collection->manageDynamic(*instance, filterChanged);
    }
}

void VKRMPLiteProvider::invokeMethod(const CmpiContext& context, const CmpiObjectPath&, const CmpiName& method,
                                     const CmpiArgs&, CmpiMethodResult& result) {
    if (method != kPerformWork) {
        throw CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND, method.str());
    }
    result.returnData(_backgroundWorker(context));
}

// Each step decides under the lock and tells the world without it.
std::uint32_t VKRMPLiteProvider::_backgroundWorker(const CmpiContext& context) {
    _logger.info("::_backgroundWorker");
    // Read once, so that all steps of this run act on the same answer.
    const bool enabled = indicationsEnabled();
    // The step's result is returned by value, so it can be used after the lock is gone.
    const auto locked = [this](const auto& step) {
        const std::scoped_lock lock(_providerMutex);
        return step();
    };

    for (VKR_ManagementProcessor* processor : _processors) {
        // The argument is evaluated in full before sendAlerts begins, so the conditions are
        // checked under the lock and the alerts go out without it.
        processor->sendAlerts(context, locked([&] { return processor->checkAlertConditions(enabled); }));
    }
    if (_collection) {
        // Must come before the view's step: it recomputes the status that the view then compares
        // with the last one it saw.
        reportCollection(context, enabled);
        if (const auto change = locked([&] { return _view->manageDynamic(enabled); })) {
            _view->sendStatusChange(context, *change);
        }
    }
    // Outside the test for a collection, so a provider without processors can still send its
    // heartbeat.
    if (heartbeatEnabled()) {
        sendHeartbeat(context);
    }
    return 0;
}

void VKRMPLiteProvider::reportCollection(const CmpiContext& context, bool enabled) {
    std::unique_lock lock(_providerMutex);
    recomputeStatus(false);
    // A snapshot taken under the lock, so that posting needs no access to the live collection.
    const CmpiInstance collection = _collection->getInstance();
    // With indications disabled the flag stays set, and the change is told in a later run that has
    // them enabled.
    const bool tellFilterChange = enabled && _collection->isFilterChanged();
    if (tellFilterChange) {
        // Cleared before the lock is released. A switch changed during delivery sets the flag
        // again and gets its own alert, whereas clearing afterwards would lose it. Two changes
        // before one run share a single alert.
        _collection->clearFilterChanged();
    }
    lock.unlock();

    VKRUtil::postStatus(_logger, context, collection);
    if (tellFilterChange) {
        _logger.info("Create state propagation filtering policy changed indication");
        const MPIndication sender(_logger, kNameSpace);
        sender.sendIndication(context,
                              {.event = MPEvent::FilterChanged, .alertingElement = collection.getPath().str()});
        _logger.info(" Done state propagation filtering policy changed indication");
    }
}

void VKRMPLiteProvider::sendHeartbeat(const CmpiContext& context) const {
    _logger.info("Creating MPIndication object for MPHeartBeat");
    const MPIndication sender(_logger, kNameSpace);
    _logger.info("Done creating MPIndication object for MPHeartBeat");
    // No alerting element is given, as MPIndication does not set one for a heartbeat.
    sender.sendIndication(context, {.event = MPEvent::Heartbeat});
}

} // namespace VKR
