#include "VKR_MPMemberOfCollection.h"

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
    if (properties && properties->empty()) {
        return false;
    }
    // Only the list's first entry counts.
    if (properties && properties->front() != kIncluded) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
    }
    const CmpiData* included = instance.getProperties().find(kIncluded);
    if (!included || included->isNull() || included->getType() != CMPI_boolean) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
    }
    return changeSwitch(logger(), _processor, included->as<bool>(), stores);
}

} // namespace VKR
