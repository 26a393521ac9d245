/*
 * Builds the path and the shared property groups of a controller's physical packages, reading the
 * last snapshot; derived classes call the two add functions in the order they need.
 */
#include "ControllerPackage.h"

#include "ComponentProperties.h"
#include "Identity.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath ControllerPackage::getPath() const {
    return makePath({{"CreationClassName", getClassName().str()}, {"Tag", controllerId()}});
}

void ControllerPackage::addSerialNumber(CmpiInstance& instance) const {
    if (const auto serialNumber = tryRead(lastData(), &Data::getControllerSerialNumber)) {
        // A placeholder serial is kept out of SerialNumber but still published as Name. When the
        // read fails, neither property is added.
        if (!isPlaceholderSerial(*serialNumber)) {
            instance.addProperty("SerialNumber", *serialNumber);
        }
        instance.addProperty("Name", *serialNumber);
    }
}

void ControllerPackage::addMake(CmpiInstance& instance) const {
    addIfRead(instance, "Manufacturer", lastData(), &Data::getManufacturer);
    addIfRead(instance, "Model", lastData(), &Data::getModel);
    addPackageProperties(instance, "Host Based RAID Controller");
}

} // namespace VKR
