#include "Physloc.h"

namespace {

constexpr std::string_view kSlotPrefix = "Slot ";

enum LocationInfoDesc : std::uint16_t { kUnknownLocation = 0, kSlotLocation = 3 };

} // namespace

std::string BMC_physloc_to_str(const physloc_t& location) {
    if (location.kind() == PhyslocKind::PCISlot) {
        return std::string(kSlotPrefix) + std::to_string(location.slot());
    }
    return location.kind() == PhyslocKind::External ? "No Slot" : "Embedded";
}

namespace VKR::VKRPhysloc {

std::string physlocToHWLocation(const physloc_t& location) {
    return BMC_physloc_to_str(location);
}

std::string physlocToUniqueID(std::string_view prefix, const physloc_t& location, int controllerNumber) {
    const int number = location.kind() == PhyslocKind::PCISlot ? location.slot() : controllerNumber;
    return std::string(prefix) + ':' + std::to_string(number);
}

int createLocationInfoVectors(const physloc_t& location, std::vector<std::string>& texts,
                              std::vector<std::uint16_t>& codes) {
    return createLocationInfoVectors(BMC_physloc_to_str(location), texts, codes);
}

int createLocationInfoVectors(std::string_view location, std::vector<std::string>& texts,
                              std::vector<std::uint16_t>& codes) {
    const bool inSlot = location.starts_with(kSlotPrefix);
    texts = {std::string(inSlot ? location.substr(kSlotPrefix.size()) : location)};
    codes = {inSlot ? kSlotLocation : kUnknownLocation};
    return 0;
}

} // namespace VKR::VKRPhysloc
