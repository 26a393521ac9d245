#include "VKR_VXArraySystemLocation.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXArraySystemLocation::getPath() const {
    const physloc_t location = readPhysloc(lastData());
    const int position = location.kind() == PhyslocKind::PCISlot ? location.slot() : getControllerNumber();
    return makePath({{"Name", getControllerUniqueId(lastData(), getControllerNumber())},
                     {"PhysicalPosition", std::to_string(position)}});
}

CmpiInstance VKR_VXArraySystemLocation::getInstance() const {
    const physloc_t location = readPhysloc(lastData());
    std::vector<std::string> texts;
    std::vector<std::uint16_t> codes;
    if (VKRPhysloc::createLocationInfoVectors(location, texts, codes) != 0) {
        logger().error("lengths do not match for indexed arrays locationInfo and LocationInfoDesc.");
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM,
                         "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.");
    }
    // The first entry is always a slot; a controller that is in none counts as in slot 0.
    if (!texts.empty()) {
        codes.front() = asUint16(LocationCode::Slot);
        if (location.kind() != PhyslocKind::PCISlot) {
            texts.front() = "0";
        }
    }

    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addCaptions(instance, getControllerHWLocationStr(lastData()));
    instance.addProperty("ElementLocationTag", VKRPhysloc::physlocToHWLocation(location));
    instance.addProperty("ElementLocationTagDesc",
                         isNullPhysloc(location) ? LocationCode::Slot : LocationCode::Controller);
    instance.addProperty("LocationInfoDesc", makeCmpiArray(codes));
    instance.addProperty("LocationInformation", makeCmpiArray(texts));
    return instance;
}

} // namespace VKR
