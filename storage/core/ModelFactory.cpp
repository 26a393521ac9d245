/*
 * Goes through the controllers one by one, stores a snapshot in each and makes its instances from
 * that snapshot. The fixed parts, such as the system, ports and pools, go straight into the
 * collection, while enclosures, drives and logical drives are gathered in NewInstances and handed
 * over in batches. A ControllerModel carries the instances that later steps refer to, so the
 * create methods depend on their order. One group that links the array systems of all controllers
 * is made at the end.
 */
#include "ModelFactory.h"

#include "ControllerAssociations.h"
#include "ElementFactory.h"
#include "PoolAssociations.h"
#include "Properties.h"
#include "Views.h"
#include "VorplexArrayKFTArray.h"

namespace VKR {
namespace {

/// All data drives of a controller are published as one array.
constexpr const char* kArrayID = "1";

/// Gives each enclosure or drive its current paths as its last ones.
template <class Element>
void primePaths(const Logger& logger, ElementList<Element>& elements, const char* kind) {
    // Serves the log only; it counts from 0 in list order.
    std::size_t position = 0;
    elements.modifyEach([&](Element& element) {
        logger.info("previous paths for %s right after getFirst %zu: %zu", kind, position++, element.getPaths().size());
        element.setLastAllPhysicalPaths(element.getPaths());
    });
}

/// Stores what the instances read, and what the worker's first pass compares with.
void primeSnapshot(const Logger& logger, VorplexArrayController& hardware) {
    // The lists are prepared locally and take effect with the setLast calls below. The instances
    // are made from those stored lists, so this has to be finished before the first one is
    // created.
    PhysicalDiskList disks = hardware.getAllPhysicalDisks();
    LogicalDiskList logicalDisks = hardware.getAllLogicalDisks();
    logger.info("all logicals right after getFirst: %zu", logicalDisks.size());
    logger.info("all physicals right after getFirst: %zu", disks.size());

    // The logical drives pick their members out of this list further down, so the last paths are
    // filled in first.
    primePaths(logger, disks, "physical");
    hardware.setLastAllPhysicalDisks(disks);

    std::size_t position = 0;
    logicalDisks.modifyEach([&](VorplexArrayLogicalDisk& logicalDisk) {
        // Logged before the assignment below, so the count is that of the members stored until
        // now.
        logger.info("previous physicals for logical right after getFirst %zu: %zu", position++,
                    logicalDisk.getLastAllPhysicalDisks().size());
        logicalDisk.setLastAllPhysicalDisks(logicalDisk.logicalToAllPhysicals(disks));
    });
    hardware.setLastLogicalDisks(logicalDisks);

    EnclosureList enclosures = hardware.getAllEnclosures();
    primePaths(logger, enclosures, "enclosure");
    hardware.setLastAllEnclosures(enclosures);
    // Records the current count as consumed along with the lists, marking the readings up to here
    // as taken in. The controller data has a counter of its own and gets the same treatment below.
    hardware.setConsumedDiskVectorCount(hardware.getDiskVectorCount());

    hardware.setLastVXData(hardware.getVXData());
    hardware.setConsumedControllerDataCount(hardware.getControllerDataCount());
}

/// Makes the instances of one controller whose snapshot has been stored.
class ControllerFactory {
public:
    ControllerFactory(const Logger& logger, CmpiManagedInstanceCollection& collection, ControllerRef controller)
        : _logger(logger), _collection(collection), _controller(controller), _model(controller) {}

    // The order matters: createArraySystem sets the system and package that the following methods
    // dereference. createElements comes last because its factory works on the model that the other
    // methods have filled.
    void createAll(const CmpiObjectPath& computerSystem) {
        const VKR_VXPortController& portController = createArraySystem(computerSystem);
        createArrayController();
        createHostSide();
        createPools();
        const auto& data = _controller.hardware->getLastVXData();
        // Each port name gives one port with its endpoint. They are made before the drives, so the
        // model lists the initiator endpoints by the time the elements are created.
        for (const std::string& portName : readOr(data, &VorplexArrayControllerData::getVXPorts)) {
            createInitiator(portController, portName);
        }
        createElements();
    }

private:
    // The reference leads to the instance in the collection. Associations take such references as
    // their ends and the model keeps their addresses, so both ends must exist before a link is
    // created.
    template <class T, class... Arguments>
    const T& create(const Arguments&... arguments) {
        return _collection.create<T>(kNameSpace, arguments...);
    }

    const VKR_VXPortController& createArraySystem(const CmpiObjectPath& computerSystem) {
        const auto& system = create<VKR_VXArraySystem>(_controller);
        create<VKR_VXComputerSystemArraySystem>(computerSystem, system);
        const auto& package = create<VKR_VXPhysicalPackage>(_controller);
        create<VKR_VXPhysicalPackageArraySystem>(package, system);
        // Set as soon as both exist, since the controller, host side, pool and initiator methods
        // reach them through the model and do not check for null.
        _model.arraySystem = &system;
        _model.physicalPackage = &package;

        const auto& firmware = create<VKR_VXFirmware>(_controller);
        create<VKR_VXFirmwareArraySystem>(firmware, system);
        create<VKR_VXArraySystemFirmware>(system, firmware);

        const auto& portController = create<VKR_VXPortController>(_controller);
        create<VKR_VXArraySystemPortController>(system, portController);
        create<VKR_VXPhysicalPackagePortController>(package, portController);
        create<VKR_VXComputerSystemPortController>(computerSystem, portController);

        // The inner call runs first, so the product is in the collection before the association
        // that refers to it. The location in the next statement works the same way.
        create<VKR_VXProductPhysicalPackage>(create<VKR_VXProduct>(_controller), package);
        create<VKR_VXPhysicalPackageArraySystemLocation>(package, create<VKR_VXArraySystemLocation>(_controller));
        return portController;
    }

    // The controller has a package and a location of its own, apart from those of the array
    // system; the two packages are linked to each other.
    void createArrayController() {
        const auto& arrayController = create<VKR_VXArrayController>(_controller);
        create<VKR_VXArraySystemArrayController>(*_model.arraySystem, arrayController);
        const auto& package = create<VKR_VXArrayControllerPhysicalPackage>(_controller);
        create<VKR_VXArrayControllerPhysicalPackageArrayController>(package, arrayController);
        create<VKR_VXPhysicalPackageArrayControllerPhysicalPackage>(*_model.physicalPackage, package);
        const auto& location = create<VKR_VXArrayControllerLocation>(_controller);
        create<VKR_VXArrayControllerPhysicalPackageArrayControllerLocation>(package, location);
    }

    /// The port, endpoint and protocol controller through which the server reaches the volumes.
    void createHostSide() {
        const auto& port = create<VKR_VXDAPort>(_controller);
        create<VKR_VXArraySystemDAPort>(*_model.arraySystem, port);
        const auto& endpoint = create<VKR_VXSCSIProtocolEndpoint>(_controller);
        create<VKR_VXArraySystemSCSIProtocolEndpoint>(*_model.arraySystem, endpoint);
        create<VKR_VXDAPortSCSIProtocolEndpoint>(port, endpoint);
        const auto& protocolController = create<VKR_VXSCSIProtocolController>(_controller);
        create<VKR_VXArraySystemSCSIProtocolController>(*_model.arraySystem, protocolController);
        create<VKR_VXSCSIProtocolEndpointSCSIProtocolController>(endpoint, protocolController);
        // Kept in the model for createElements, as the other instances made here are not needed
        // again.
        _model.protocolController = &protocolController;
    }

    void createPools() {
        const auto& primordialPool = create<VKR_VXPrimordialPool>(_controller);
        // The primordial pool stands for no particular array, so its capabilities are made from an
        // array on which no ID has been set.
        const auto& primordialCapabilities = create<VKR_VXStorageCapabilities>(_controller, VorplexArrayKFTArray());
        create<VKR_VXPrimordialPoolStorageCapabilities>(primordialPool, primordialCapabilities);
        create<VKR_VXArraySystemPrimordialPool>(*_model.arraySystem, primordialPool);

        // The pool and its capabilities are made from this one array, so both get the same ID. It
        // is set before either is created.
        VorplexArrayKFTArray array;
        array.setArrayID(kArrayID);
        const auto& pool = create<VKR_VXStoragePool>(_controller, array);
        create<VKR_VXStoragePoolStorageCapabilities>(pool, create<VKR_VXStorageCapabilities>(_controller, array));
        create<VKR_VXArraySystemStoragePool>(*_model.arraySystem, pool);
        create<VKR_VXPrimordialPoolStoragePool>(primordialPool, pool);
        _model.storagePool = &pool;
    }

    // The same port name goes into the port and the endpoint, which are then linked to each other,
    // to the array system and, for the port, to the port controller.
    void createInitiator(const VKR_VXPortController& portController, const std::string& portName) {
        const auto& port = create<VKR_VXISASPort>(_controller, portName);
        create<VKR_VXArraySystemISASPort>(*_model.arraySystem, port);
        const auto& endpoint = create<VKR_VXISASSCSIProtocolEndpoint>(_controller, portName);
        create<VKR_VXArraySystemISASSCSIProtocolEndpoint>(*_model.arraySystem, endpoint);
        create<VKR_VXISASPortISASSCSIProtocolEndpoint>(port, endpoint);
        create<VKR_VXPortControllerISASPort>(portController, port);
        _model.initiatorEndpoints.push_back(&endpoint);
    }

    // Drives go before logical drives, because members are found only among drives that are
    // already in the model's lists. Each kind is handed over before the next one is made, so the
    // collection already holds the earlier elements.
    void createElements() {
        const VorplexArrayController& hardware = *_controller.hardware;
        // One container serves all three batches, as handing over empties it. It owns what it
        // holds, so instances not handed over would be destroyed at the end of this method.
        NewInstances made(_logger);
        ElementFactory factory(_logger, _model, made);
        const auto logMadeCount = [&] { _logger.info("managedInstances size %zu:", made.size()); };
        // Logs the count on both sides of the handover: a batch of 12 shows as 12 and then 0.
        const auto publish = [&] {
            logMadeCount();
            made.handTo(_collection);
            logMadeCount();
        };

        logMadeCount();
        _logger.info("before _createAllEnclosureInstances");
        factory._createAllEnclosureInstances(hardware.getLastAllEnclosures());
        publish();

        _logger.info("before _createAllPhysicalDiskInstances");
        logDiskPathCounts();
        factory._createAllPhysicalDiskInstances(hardware.getLastAllPhysicalDisks());
        _logger.info("after _createAllPhysicalDiskInstances");
        // Compared with the counts logged before the call, this shows how many drives were added
        // to each list. A drive that is neither a data drive nor a spare appears in neither.
        logDiskPathCounts();
        publish();

        _logger.info("before _createAllLogicalDiskInstances");
        logDiskPathCounts();
        factory._createAllLogicalDiskInstances(hardware.getLastLogicalDisks());
        _logger.info("after _createAllLogicalDiskInstances");
        logMadeCount();
        logDiskPathCounts();
        // The last batch goes over without the second count that publish would log.
        made.handTo(_collection);
    }

    void logDiskPathCounts() const {
        _logger.info("spare disk path size: %zu", _model.diskPaths.spares().size());
        _logger.info("non spare disk path size: %zu", _model.diskPaths.nonSpares().size());
    }

    // The logger and the collection are borrowed and must outlive the factory; the model is its
    // own, so a new factory per controller starts with empty drive lists.
    const Logger& _logger;
    CmpiManagedInstanceCollection& _collection;
    ControllerRef _controller;
    ControllerModel _model;
};

// Runs once, after the loop over the controllers, because it links the array systems that are in
// the collection at that moment.
void createArrayCollection(CmpiManagedInstanceCollection& collection, const CmpiObjectPath& computerSystem) {
    const auto& group = collection.create<VKR_VXStorageSpecificCollection>(kNameSpace);
    collection.create<VKR_VXStorageGroupHostedCollection>(kNameSpace, computerSystem, group);
    for (const VKR_VXArraySystem* arraySystem : collection.instancesOf<VKR_VXArraySystem>()) {
        collection.create<VKR_VXStorageSpecificCollectionArraySystem>(kNameSpace, group, *arraySystem);
    }
}

} // namespace

void _cmpiManagedInstanceFactory(const Logger& logger, InternalVorplexArrayControllerMRA* library,
                                 CmpiManagedInstanceCollection& collection) {
    logger.info("_cmpiManagedInstanceFactory");
    const CmpiObjectPath computerSystem = VKRUtil::getComputerSystemPath();
    // A missing library and a library without a controller both end up as null here, so one check
    // covers them.
    VorplexArrayController* hardware = library ? library->getFirstData() : nullptr;
    if (!hardware) {
        logger.error("failed to _internalVXControllerMRA::getFirstData()");
        return;
    }

    // Has to be a named object: a temporary would end with this statement, whereas this one lasts
    // through the loop and the grouping after it.
    const auto hold = library->holdReadings();
    // The number and the controller advance together, so the second controller gets 2. Null from
    // getNextData ends the loop.
    for (int number = 1; hardware; hardware = library->getNextData(hardware), ++number) {
        const ControllerRef controller{number, hardware};
        primeSnapshot(logger, *hardware);
        ControllerFactory(logger, collection, controller).createAll(computerSystem);
        // Comes after createAll, so the collection passed in already holds this controller's
        // instances.
        _createViewClassInstances(logger, controller, collection);
    }
    createArrayCollection(collection, computerSystem);
}

} // namespace VKR
