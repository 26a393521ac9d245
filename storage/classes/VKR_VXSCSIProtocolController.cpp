#include "VKR_VXSCSIProtocolController.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr std::uint32_t kMaxUnitsControlled = 32;

} // namespace

CmpiObjectPath VKR_VXSCSIProtocolController::getPath() const {
    return makeComponentPath("DeviceID", serialOrClassName());
}

CmpiInstance VKR_VXSCSIProtocolController::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", getControllerHWLocationStr(lastData()));
    instance.addProperty("MaxUnitsControlled", kMaxUnitsControlled);
    addComponentStatus(instance, operationalStatus::OK, "Array protocol controller");
    addFixedStateProperties(instance);
    return instance;
}

} // namespace VKR
