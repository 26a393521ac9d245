#include "VKR_VXProduct.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXProduct::getPath() const {
    return makePath({{"IdentifyingNumber", classQualified(controllerNumberText())},
                     {"Name", readOr(lastData(), &Data::getModel, "UNKNOWN")},
                     {"Vendor", "QN"},
                     {"Version", readOr(lastData(), &Data::getFWVersion, "UNKNOWN")}});
}

CmpiInstance VKR_VXProduct::getInstance() const {
    CmpiInstance instance = makeInstance();
    instance.addProperty("ElementName", getControllerCaption(lastData()));
    addKeyProperties(instance);
    return instance;
}

} // namespace VKR
