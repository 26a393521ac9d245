#include "VKR_VXArrayControllerPhysicalPackage.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {

CmpiInstance VKR_VXArrayControllerPhysicalPackage::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addSerialNumber(instance);
    instance.addProperty("ElementName", getControllerCaption(lastData()));
    addMake(instance);
    return instance;
}

} // namespace VKR
