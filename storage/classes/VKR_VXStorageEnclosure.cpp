#include "VKR_VXStorageEnclosure.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXStorageEnclosure::getPath() const {
    return makeStorageEnclosurePath(getControllerNumber(), original());
}

CmpiInstance VKR_VXStorageEnclosure::getInstance() const {
    const VorplexArrayEnclosure& enclosure = findEnclosure();
    const std::string userText = pathsToUserStr(enclosure.getPaths(), kNoBay);
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("SerialNumber", orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("ElementName", userText);
    instance.addProperty("Name", userText);
    instance.addProperty("Manufacturer", orNotAvailable(enclosure.getManufacturer()));
    instance.addProperty("Model", orNotAvailable(enclosure.getModel()));
    addPackageProperties(instance, "Vorplex Array Enclosure Physical Package");
    instance.addProperty("Location", placementOf(userText));
    return instance;
}

} // namespace VKR
