#include "VKR_VXFirmware.h"

#include "FirmwareIdentity.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr const char* kIdentityText = "Array Controller Firmware";

} // namespace

CmpiObjectPath VKR_VXFirmware::getPath() const {
    return makePath({{"InstanceID", "QNV:" + classQualified(controllerNumberText())}});
}

CmpiInstance VKR_VXFirmware::getInstance() const {
    const Data& data = lastData();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addIdentityText(instance, kIdentityText);
    instance.addProperty("IsEntity", true);
    addIfRead(instance, "Manufacturer", data, &Data::getManufacturer);
    addFirmwareClassification(instance, kIdentityText);
    addFirmwareStatus(instance, "Array Firmware Status: OK");
    if (const auto version = tryRead(data, &Data::getFWVersion)) {
        addVersionProperties(instance, *version);
    }
    if (const auto model = tryRead(data, &Data::getModel)) {
        addModelProperties(instance, *model, kStorageController);
    }
    return instance;
}

} // namespace VKR
