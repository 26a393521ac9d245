#include "VKR_VXISASSCSIProtocolEndpoint.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXISASSCSIProtocolEndpoint::getPath() const {
    return makeComponentPath("Name", initiatorKey());
}

CmpiInstance VKR_VXISASSCSIProtocolEndpoint::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addSASEndpointProperties(instance, "Protocol Endpoint for Port:" + getPortName(), EndpointRole::Initiator);
    return instance;
}

} // namespace VKR
