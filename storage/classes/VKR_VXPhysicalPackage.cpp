#include "VKR_VXPhysicalPackage.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {

CmpiInstance VKR_VXPhysicalPackage::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", getControllerCaption(lastData()));
    addSerialNumber(instance);
    addMake(instance);
    return instance;
}

} // namespace VKR
