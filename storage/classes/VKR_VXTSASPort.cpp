#include "VKR_VXTSASPort.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXTSASPort::getPath() const {
    return makeComponentPath("DeviceID", targetKey());
}

CmpiInstance VKR_VXTSASPort::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addSASPortIdentity(instance, std::to_string(getPathNumber()));
    addComponentStatus(instance, operationalStatus::OK, "Target port");
    addFixedStateProperties(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::NotRestricted);
    return instance;
}

} // namespace VKR
