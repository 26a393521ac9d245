/*
 * Ties a processor to the collection and exposes its Included switch as a writable property. The
 * switch itself lives in the processor, so reads and changes go through _processor and the
 * association holds no copy. The provider calls modifyInstance under its lock and recomputes the
 * status when it returns true.
 */
#include "VKR_MPMemberOfCollection.h"

#include <algorithm>

namespace VKR {
namespace {

constexpr const char* kIncluded = "Included";

} // namespace

VKR_MPMemberOfCollection::VKR_MPMemberOfCollection(const Logger& logger, const std::string& nameSpace,
                                                   const VKR_MPCollection& collection,
                                                   VKR_ManagementProcessor& processor)
    : Traced(logger, nameSpace, collection, processor), _processor(processor) {}

CmpiInstance VKR_MPMemberOfCollection::getInstance() const {
    CmpiInstance instance = Traced::getInstance();
    instance.addProperty(kIncluded, _processor.included());
    return instance;
}

bool VKR_MPMemberOfCollection::modifyInstance(const CmpiInstance& instance, const CmpiPropertyList& properties,
                                              const SwitchStores& stores) {
    logger().info("::modifyInstance() start");
    // A list that leaves Included out asks for no change. Some object managers make one of every property sent.
    const auto isIncluded = [](const std::string& name) { return CmpiName(name) == kIncluded; };
    // Without a list the check is skipped, and Included is then required.
    if (properties && std::ranges::none_of(*properties, isIncluded)) {
        return false;
    }
    const CmpiData* included = instance.getProperties().find(kIncluded);
    // A missing, null or non-boolean value is refused before anything has changed.
    if (!included || included->isNull() || included->getType() != CMPI_boolean) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
    }
    return changeSwitch(logger(), _processor, included->as<bool>(), stores);
}

} // namespace VKR
