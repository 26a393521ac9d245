#include "VKR_VXArrayControllerLocation.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

std::string caption(const VorplexArrayControllerData& data) {
    if (tryRead(data, &VorplexArrayControllerData::getPhysloc)) {
        return getControllerHWLocationStr(data);
    }
    return "Vorplex Array in Slot Unknown" + VKRPhysloc::physlocToHWLocation(BMC_physloc_NULL);
}

} // namespace

CmpiObjectPath VKR_VXArrayControllerLocation::getPath() const {
    return makePath({{"Name", getControllerUniqueId(lastData(), getControllerNumber())},
                     {"PhysicalPosition", BMC_physloc_to_str(readPhysloc(lastData()))}});
}

CmpiInstance VKR_VXArrayControllerLocation::getInstance() const {
    const physloc_t location = readPhysloc(lastData());
    std::vector<std::string> texts;
    std::vector<std::uint16_t> codes;
    if (VKRPhysloc::createLocationInfoVectors(BMC_physloc_to_str(location), texts, codes) != 0) {
        logger().error("lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.");
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM,
                         "lengths do not match for index arrays LocationInfo and LocationInfoDesc.");
    }

    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addCaptions(instance, caption(lastData()));
    instance.addProperty("ElementLocationTag", VKRPhysloc::physlocToHWLocation(location));
    instance.addProperty("ElementLocationTagDesc", LocationCode::Controller);
    instance.addProperty("LocationInformation", makeCmpiArray(texts));
    instance.addProperty("LocationInfoDesc", makeCmpiArray(codes));
    return instance;
}

} // namespace VKR
