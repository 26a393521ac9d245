#include "QNVC_VXStorageVolume.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr LogicalDiskStatus kLastOfNamedRange{0x800A};

bool isNamedInText(LogicalDiskStatus status) {
    return (status >= LogicalDiskStatus::Failed && status <= kLastOfNamedRange) ||
           status == LogicalDiskStatus::PathFailed;
}

/// The data drives, then the spares; absent ones are left out.
std::string memberNumbers(const VorplexArrayLogicalDisk& logicalDisk, const PhysicalDiskList& disks) {
    std::string numbers;
    for (const std::vector<int>* ids : {&logicalDisk.getDataDisks(), &logicalDisk.getSpareDisks()}) {
        for (const int id : *ids) {
            if (const int position = disks.positionOfId(id); position >= 0) {
                numbers += numbers.empty() ? "" : ",";
                numbers += std::to_string(position + 1);
            }
        }
    }
    return numbers;
}

} // namespace

QNVC_VXStorageVolume::QNVC_VXStorageVolume(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                                           unsigned index)
    : ElementView(logger, nameSpace, kClassName, controller, index, deviceId(controller, index)) {
    if (const auto logicalDisk = elementAt(getController().getAllLogicalDisks(), index)) {
        _members = memberNumbers(*logicalDisk, getController().getAllPhysicalDisks());
    }
}

CmpiInstance QNVC_VXStorageVolume::getInstance() const {
    trace("getInstance");
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    std::string text = caption("Logical Volume");
    if (const auto logicalDisk = elementAt(getController().getAllLogicalDisks(), index())) {
        instance.addProperty("HealthState", _getHealthState(logicalDisk->getStatus()));
        instance.addProperty("BlockSize", std::uint64_t{logicalDisk->getBlockSize()});
        instance.addProperty("NumberOfBlocks", logicalDisk->getTotalBlocks());
        text += details(*logicalDisk);
    }
    instance.addProperty("ElementName", text);
    return instance;
}

std::string QNVC_VXStorageVolume::deviceId(ControllerRef controller, unsigned index) {
    if (const auto logicalDisk = elementAt(controller.hardware->getAllLogicalDisks(), index)) {
        return std::string(kClassName) + '-' + stripWhitespace(logicalDisk->getSerialNumber());
    }
    return "Logical Volume" + std::to_string(index + 1) + " on " + controllerLabel(controller.number);
}

std::string QNVC_VXStorageVolume::details(const VorplexArrayLogicalDisk& logicalDisk) const {
    std::string text = std::string(" : ") + VorplexArrayLogicalDisk::toleranceToStr(logicalDisk.getTolerance()) +
                       " : " + capacityText(logicalDisk.getTotalBlocks(), logicalDisk.getBlockSize());
    if (!_members.empty()) {
        text += " : Disk " + _members;
    }
    if (isNamedInText(logicalDisk.getStatus())) {
        text += std::string(" : ") + VorplexArrayLogicalDisk::statusToStr(logicalDisk.getStatus());
    }
    return text;
}

HealthState QNVC_VXStorageVolume::_getHealthState(LogicalDiskStatus status) const {
    trace("_getHealthState");
    switch (status) {
    case LogicalDiskStatus::OK:
        return HealthState::OK;
    case LogicalDiskStatus::Failed:
    case LogicalDiskStatus::AllPathsFailed:
        return HealthState::MajorFailure;
    default:
        return status < LogicalDiskStatus::OK ? HealthState::Unknown : HealthState::Degraded;
    }
}

} // namespace VKR
