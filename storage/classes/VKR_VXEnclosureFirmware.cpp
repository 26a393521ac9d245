#include "VKR_VXEnclosureFirmware.h"

#include "FirmwareIdentity.h"
#include "Properties.h"

namespace VKR {
namespace {

constexpr const char* kIdentityText = "Storage Enclosure Processor Firmware";

} // namespace

CmpiObjectPath VKR_VXEnclosureFirmware::getPath() const {
    return makePath({{"InstanceID", "QNV:" + classQualified(enclosureKey())}});
}

CmpiInstance VKR_VXEnclosureFirmware::getInstance() const {
    const VorplexArrayEnclosure& enclosure = findEnclosure();
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    addIdentityText(instance, kIdentityText);
    addIfNotEmpty(instance, "Manufacturer", enclosure.getManufacturer());
    addFirmwareClassification(instance, kIdentityText);
    if (!enclosure.getFWVersion().empty()) {
        addVersionProperties(instance, enclosure.getFWVersion());
    }
    instance.addProperty("IsEntity", true);
    if (!enclosure.getModel().empty()) {
        addModelProperties(instance, enclosure.getModel(), kStorageDevice);
    }
    return instance;
}

} // namespace VKR
