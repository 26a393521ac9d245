#include "VKR_VXTSASSCSIProtocolEndpoint.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXTSASSCSIProtocolEndpoint::getPath() const {
    return makeComponentPath("Name", targetKey());
}

CmpiInstance VKR_VXTSASSCSIProtocolEndpoint::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addSASEndpointProperties(instance, "Protocol Endpoint for " + std::to_string(getPathNumber()),
                             EndpointRole::Target);
    instance.addProperty("Path", asUint16(getPathStatus()));
    return instance;
}

} // namespace VKR
