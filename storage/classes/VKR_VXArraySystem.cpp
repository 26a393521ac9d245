#include "VKR_VXArraySystem.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr ArrayStatus kOK;
constexpr ArrayStatus kUnknown{operationalStatus::Unknown, "Array status is Unknown"};

ArrayStatus statusOf(const VorplexArrayControllerData& data) {
    const auto status = tryRead(data, &VorplexArrayControllerData::getControllerOperationalStatus);
    if (!status) {
        return kUnknown;
    }
    switch (*status) {
    case ControllerOperationalStatus::OK:
    case ControllerOperationalStatus::Unknown:
        return kOK;
    case ControllerOperationalStatus::Degraded:
        return {operationalStatus::Degraded, "Controller Non-Failure Problem"};
    default:
        return {operationalStatus::Error, "Controller Failure"};
    }
}

ArrayStatus statusOf(const VorplexArrayLogicalDisk& logicalDisk) {
    switch (logicalDisk.getStatus()) {
    case LogicalDiskStatus::OK:
        return kOK;
    case LogicalDiskStatus::Failed:
    case LogicalDiskStatus::AllPathsFailed:
        return {operationalStatus::Error, "Logical Drive Failure"};
    default:
        return logicalDisk.getStatus() < LogicalDiskStatus::OK
                   ? kUnknown
                   : ArrayStatus{operationalStatus::Degraded, "Logical Drive Non-Failure Problem"};
    }
}

ArrayStatus statusOf(const VorplexArrayEnclosure& enclosure) {
    switch (enclosure.getOverallStatus()) {
    case EnclosureStatus::OK:
        return kOK;
    case EnclosureStatus::Failed:
        return {operationalStatus::Error, "Storage Enclosure Failure"};
    default:
        return {operationalStatus::Degraded, "Storage Enclosure Non-Failure Problem"};
    }
}

/// Even a failed drive only degrades the array: whether data is lost shows in its logical drives.
ArrayStatus statusOf(const VorplexArrayPhysicalDisk& disk) {
    const bool fine = disk.getStatus() == DiskStatus::OK || disk.getStatus() == DiskStatus::Rebuilding;
    return fine ? kOK : ArrayStatus{operationalStatus::Degraded, "Physical Drive Non-Failure Problem"};
}

/// The text names the last failure or, without one, the first of the worst problems.
template <class Element>
void foldInto(ArrayStatus& worst, const ElementList<Element>& elements) {
    for (const Element& element : elements) {
        const ArrayStatus next = statusOf(element);
        if (next.code == operationalStatus::Error || updateWorst(worst.code, next.code) != worst.code) {
            worst = next;
        }
    }
}

ArrayStatus rollUp(const VorplexArrayController& controller) {
    ArrayStatus status = statusOf(controller.getLastVXData());
    foldInto(status, controller.getLastLogicalDisks());
    foldInto(status, controller.getLastAllEnclosures());
    foldInto(status, controller.getLastAllPhysicalDisks());
    return status;
}

} // namespace

CmpiObjectPath VKR_VXArraySystem::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Name", controllerId()}});
}

CmpiInstance VKR_VXArraySystem::getInstance() const {
    CmpiInstance instance = makeInstance();
    addSystemIdentity(instance, getControllerHWLocationStr(lastData()), controllerId());
    addStatusProperties(instance, _status.code, _status.text);
    addFixedStateProperties(instance);
    instance.addProperty("Dedicated", makeCmpiArray({Dedicated::Storage, Dedicated::BlockServer}));
    return instance;
}

void VKR_VXArraySystem::manageDynamic(bool indicationsEnabled) {
    logger().info("manageDynamic()");
    if (indicationsEnabled) {
        logger().info("indications enabled");
    }
    const ArrayStatus status = rollUp(getController());
    if (status.code != _status.code) {
        logger().info("Array System status changed. Old: %d New %d", asInt(_status.code), asInt(status.code));
        if (indicationsEnabled) {
            logger().info("Send Array System Status changed indication");
        }
    }
    // The cause can change while the code stays.
    _status = status;
}

IdentifyResult VKR_VXArraySystem::invokeMethod(const CmpiName& method, const CmpiArgs& args) const {
    return invokeIdentify(logger(), method, args, [this](std::uint32_t duration) {
        return getController().identifyAllPhysicalDisks(duration);
    });
}

} // namespace VKR
