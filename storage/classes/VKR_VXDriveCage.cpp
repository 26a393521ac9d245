#include "VKR_VXDriveCage.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXDriveCage::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Tag", classQualified(enclosureKey())}});
}

CmpiInstance VKR_VXDriveCage::getInstance() const {
    const VorplexArrayEnclosure& enclosure = findEnclosure();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("SerialNumber", orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("Name", orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("ElementName", "Port: " + pathsToPortStr(enclosure.getPaths()));
    addIfNotEmpty(instance, "Manufacturer", enclosure.getManufacturer());
    addIfNotEmpty(instance, "Model", enclosure.getModel());
    addPackageProperties(instance, "Vorplex Array Drive Cage");
    instance.addProperty("BackplaneSpeed", asUint16(enclosure.getBackplaneSpeed()));
    instance.addProperty("DriveBays", enclosure.getDriveBays());
    instance.addProperty("DuplexLocation", asUint16(enclosure.getDuplexLocation()));
    return instance;
}

} // namespace VKR
