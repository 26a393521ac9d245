#include "VKR_VXStorageSpecificCollection.h"

#include "ComponentProperties.h"
#include "Properties.h"
#include "VKR_VXArraySystem.h"

namespace VKR {
namespace {

using Status = operationalStatus;

const char* describe(Status status) {
    switch (status) {
    case Status::OK:
        return "Storage Arrays are operating properly";
    case Status::Degraded:
        return "One or more of the Array Controllers are not OK but not failed, one or more of the Storage Enclosures "
               "are not OK but not failed, one or more of the physical drives are not OK or one or more of the logical "
               "drives are not OK but not failed";
    case Status::Error:
        return "One or more of the Array Controllers have failed, one or more of the Storage Enclosures have failed, "
               "one or more of the logical drives have failed";
    default:
        return "Strorage Array status is Unknown";
    }
}

/// An array system whose status is not known counts as failed.
Status worstOf(const std::vector<VKR_VXArraySystem*>& arraySystems) {
    Status worst = Status::OK;
    for (const VKR_VXArraySystem* arraySystem : arraySystems) {
        const Status status = arraySystem->getStatus();
        worst = updateWorst(worst, status == Status::OK || status == Status::Degraded ? status : Status::Error);
    }
    return worst;
}

} // namespace

VKR_VXStorageSpecificCollection::VKR_VXStorageSpecificCollection(const Logger& logger, const std::string& nameSpace)
    : CmpiManagedInstance(logger, nameSpace, kClassName) {}

CmpiObjectPath VKR_VXStorageSpecificCollection::getPath() const {
    return makePath({{"InstanceID", std::string(kClassName) + "-1"}});
}

CmpiInstance VKR_VXStorageSpecificCollection::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addCaptions(instance, "Storage Array Consolidated Status");
    instance.addProperty("GroupOperationalStatus", makeCmpiArray({_status}));
    instance.addProperty("GroupStatusDescriptions", makeStringArray({describe(_status)}));
    return instance;
}

void VKR_VXStorageSpecificCollection::manageDynamic(bool indicationsEnabled,
                                                    const std::vector<VKR_VXArraySystem*>& arraySystems) {
    logger().info("manageDynamic()");
    if (indicationsEnabled) {
        logger().info("indications enabled");
    }
    const Status status = worstOf(arraySystems);
    if (status == _status) {
        return;
    }
    logChange("", status);
    if (indicationsEnabled) {
        logChange("Send ", status);
    }
    _firstChange = false;
    _status = status;
}

void VKR_VXStorageSpecificCollection::logChange(const char* prefix, operationalStatus status) const {
    if (_firstChange) {
        logger().info("%sController Operational Status bad, %d", prefix, asInt(status));
    } else {
        logger().info("%sController Operational Status change, Old: %d New: %d", prefix, asInt(_status), asInt(status));
    }
}

} // namespace VKR
