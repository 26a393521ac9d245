/*
 * Represents the group of management processors and works out its status. The provider resets the
 * status and then passes its instances through manageDynamic, where included processors can raise
 * it. getInstance reports the result of the last pass and computes nothing itself, so a caller who
 * wants a current value runs a pass first.
 */
#include "VKR_MPCollection.h"

#include "IncludedSwitch.h"
#include "Properties.h"
#include "VKR_ManagementProcessor.h"

#include <algorithm>

namespace VKR {

VKR_MPCollection::VKR_MPCollection(const Logger& logger, const std::string& nameSpace, operationalStatus startStatus)
    : CmpiManagedInstance(logger, nameSpace, kClassName), _status(startStatus) {}

CmpiObjectPath VKR_MPCollection::getPath() const {
    logger().info("getPath()");
    // The key is fixed, so there can be just one such collection in a namespace.
    return makePath({{"InstanceID", "QNV:VKR_MPCollection:1"}});
}

CmpiInstance VKR_MPCollection::getInstance() const {
    logger().info("getInstance()");
    const std::string name = "Management Processor Collection";

    CmpiInstance instance = makeInstance();
    instance.addProperty("Description", "QN " + name);
    instance.addProperty("ElementName", name);
    addKeyProperties(instance);
    instance.addProperty("Caption", name);
    instance.addProperty("GroupOperationalStatus", makeCmpiArray({_status}));
    instance.addProperty("GroupStatusDescriptions",
                         makeStringArray({"Aggregate " + name + " Status: " + opstatusToString(_status)}));
    return instance;
}

void VKR_MPCollection::manageDynamic(const CmpiManagedInstance& instance, bool filterChanged) {
    logger().info("manageDynamic()...");
    // The flag is sticky: a later pass with false does not erase a change that is still to be
    // told. It is set before the type test, so it does not depend on the instance being a
    // processor.
    _filterChanged = _filterChanged || filterChanged;

    const auto* processor = dynamic_cast<const VKR_ManagementProcessor*>(&instance);
    if (!processor) {
        return;
    }
    logger().info(" >>> initial collection status is %d,  this mp->_included is %d", asInt(_status),
                  static_cast<int>(processor->included()));
    if (processor->included()) {
        const operationalStatus status = processor->getOpStatus();
        logger().info("mp->getOpStatus returns tmpStat %d", asInt(status));
        // Relies on the enumeration's order running from better to worse. From OK, processors with
        // Degraded and then OK leave Degraded.
        _status = std::max(_status, status);
    }
    logger().info(" >>> final collection status is %d", asInt(_status));
}

// Changes the processors' switches and not _status, so a status pass has to follow before the new
// switches count. A processor that is not visible keeps the switch it has.
void VKR_MPCollection::updateStatusFilter(const CmpiManagedInstanceCollection& instances,
                                          const DataStore& dataStore) const {
    logger().info("updateStatusFilter Start");
    logger().info("firstState is True");
    for (VKR_ManagementProcessor* processor : instances.instancesOf<VKR_ManagementProcessor>()) {
        logger().info("updateStatusFilter: ManagementProcessor found in collection...");
        if (processor->visible()) {
            logger().info("updateStatusFilter: ManagementProcessor IS visible...");
            loadSwitch(logger(), *processor, dataStore);
        } else {
            logger().info("updateStatusFilter: ManagementProcessor IS NOT visible...");
        }
    }
}

} // namespace VKR
