#include "VKR_VXISASPort.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXISASPort::getPath() const {
    return makeComponentPath("DeviceID", initiatorKey());
}

CmpiInstance VKR_VXISASPort::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addSASPortIdentity(instance, "Port:" + getPortName());
    instance.addProperty("OperationalStatus", makeCmpiArray({operationalStatus::OK}));
    instance.addProperty("HealthState", HealthState::OK);
    instance.addProperty("StatusDescriptions", makeStringArray({"Controller port is operating properly"}));
    addFixedStateProperties(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::NotRestricted);
    return instance;
}

} // namespace VKR
