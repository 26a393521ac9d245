#include "VKR_VXStorageCapabilities.h"

#include "FaultTolerance.h"
#include "Properties.h"

#include <algorithm>

namespace VKR {
namespace {

constexpr std::uint16_t kStoragePoolElementType = 5;
constexpr Redundancy kNoRedundancy{.data = 1, .package = 0};

/// Mirroring takes an even number of drives; two drives can survive one failure, and four two.
Redundancy bestRedundancy(const PhysicalDiskList& disks) {
    const auto dataDrives =
        std::ranges::count(disks, DiskConfiguration::Data, &VorplexArrayPhysicalDisk::getConfiguration);
    return {.data = asUint16(dataDrives % 2 == 0 ? 2 : 1),
            .package = asUint16(std::min<std::ptrdiff_t>(dataDrives / 2, 2))};
}

void addRange(CmpiInstance& instance, const std::string& name, std::uint16_t best, std::uint16_t least) {
    instance.addProperty(name + "Default", best);
    instance.addProperty(name + "Max", best);
    instance.addProperty(name + "Min", least);
}

} // namespace

VKR_VXStorageCapabilities::VKR_VXStorageCapabilities(const Logger& logger, const std::string& nameSpace,
                                                     ControllerRef controller, const VorplexArrayKFTArray& array)
    : ControllerInstance(logger, nameSpace, kClassName, controller), _arrayId(array.getArrayID()) {}

CmpiObjectPath VKR_VXStorageCapabilities::getPath() const {
    return makePath({{"InstanceID", classQualified(controllerNumberText() + arraySuffix("-"))}});
}

CmpiInstance VKR_VXStorageCapabilities::getInstance() const {
    const Redundancy best = bestRedundancy(getController().getLastAllPhysicalDisks());
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", "Vorplex Array " + slotText() + arraySuffix(": Array "));
    instance.addProperty("ElementType", kStoragePoolElementType);
    addRange(instance, "DeltaReservation", 0, 0);
    addRange(instance, "DataRedundancy", best.data, kNoRedundancy.data);
    instance.addProperty("NoSinglePointOfFailure", best.package > 0);
    instance.addProperty("NoSinglePointOfFailureDefault", best.package > 0);
    addRange(instance, "PackageRedundancy", best.package, kNoRedundancy.package);
    return instance;
}

std::string VKR_VXStorageCapabilities::slotText() const {
    const std::optional<int> slot = tryRead(lastData(), &Data::getPCISlotNumber);
    if (!slot) {
        return "UNKNOWN-" + controllerNumberText();
    }
    if (*slot > 0) {
        return "in Slot " + std::to_string(*slot);
    }
    return (*slot == 0 ? "Embedded " : "External ") + controllerNumberText();
}

} // namespace VKR
