#include "QNVC_VXControllerFirmware.h"

#include "Properties.h"

namespace VKR {

CmpiObjectPath QNVC_VXControllerFirmware::getPath() const {
    return makePath({{"InstanceID", "QNV:" + name()}});
}

CmpiInstance QNVC_VXControllerFirmware::getInstance() const {
    const Data data = getController().getVXData();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", name());
    instance.addProperty("Caption", name() + " Firmware");
    instance.addProperty("Name", name() + " Firmware");
    addIfRead(instance, "VersionString", data, &Data::getFWVersion);
    addIfRead(instance, "Manufacturer", data, &Data::getManufacturer);
    return instance;
}

} // namespace VKR
