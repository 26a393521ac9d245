#include "VKR_VXSCSIProtocolEndpoint.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXSCSIProtocolEndpoint::getPath() const {
    return makeComponentPath("Name", serialOrClassName());
}

CmpiInstance VKR_VXSCSIProtocolEndpoint::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", getControllerCaption(lastData()));
    addSCSIProtocol(instance);
    instance.addProperty("ConnectionType", kOtherType);
    instance.addProperty("OtherConnectionType", "PCI");
    addEndpointRole(instance, EndpointRole::Target);
    return instance;
}

} // namespace VKR
