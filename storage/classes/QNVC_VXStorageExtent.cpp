#include "QNVC_VXStorageExtent.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {

QNVC_VXStorageExtent::QNVC_VXStorageExtent(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                           unsigned index)
    : ElementView(logger, nameSpace, kClassName, controller, index, deviceId(controller, index)) {}

CmpiInstance QNVC_VXStorageExtent::getInstance() const {
    trace("getInstance");
    const auto disk = elementAt(getController().getAllPhysicalDisks(), index());
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    std::string text = caption("Disk");
    instance.addProperty("Caption", text);
    if (disk) {
        instance.addProperty("HealthState", _getHealthState(disk->getStatus()));
        instance.addProperty("BlockSize", std::uint64_t{disk->getBlockSize()});
        instance.addProperty("NumberOfBlocks", disk->getTotalBlocks());
        text += details(*disk);
    }
    instance.addProperty("ElementName", text);
    instance.addProperty("Primordial", true);
    instance.addProperty("Name", disk ? disk->getSerialNumber() : std::string());
    return instance;
}

std::string QNVC_VXStorageExtent::deviceId(ControllerRef controller, unsigned index) {
    const auto disk = elementAt(controller.hardware->getAllPhysicalDisks(), index);
    if (disk && disk->hasSerialNumber()) {
        return std::string(kClassName) + '-' + getDriveSerialKey(*disk);
    }
    return "Disk " + std::to_string(index + 1) + "on " + controllerLabel(controller.number);
}

std::string QNVC_VXStorageExtent::details(const VorplexArrayPhysicalDisk& disk) {
    std::string text = " : Port " + disk.getPort() + " Box " + std::to_string(disk.getBox()) + " Bay " +
                       std::to_string(disk.getBay()) + " : " + capacityText(disk.getTotalBlocks(), disk.getBlockSize());
    const DiskConfiguration use = disk.getConfiguration();
    if (use == DiskConfiguration::Unassigned || use == DiskConfiguration::Data || use == DiskConfiguration::Spare) {
        text += std::string(" : ") + VorplexArrayPhysicalDisk::diskConfigToStr(use) + " Disk";
    }
    if (disk.getStatus() == DiskStatus::PredictiveFailure) {
        text += " : Predictive Failure";
    } else if (disk.getStatus() == DiskStatus::Failed) {
        text += " : Disk Error";
    }
    return text;
}

HealthState QNVC_VXStorageExtent::_getHealthState(DiskStatus status) const {
    trace("_getHealthState");
    switch (status) {
    case DiskStatus::OK:
        return HealthState::OK;
    case DiskStatus::PredictiveFailure:
        return HealthState::Degraded;
    case DiskStatus::Failed:
        return HealthState::MajorFailure;
    default:
        return HealthState::Unknown;
    }
}

} // namespace VKR
