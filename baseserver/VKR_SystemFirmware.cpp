#include "VKR_SystemFirmware.h"

#include "Properties.h"

#include <utility>

namespace VKR {
namespace {

using Data = SFWMRADataObject;

} // namespace

VKR_SystemFirmware::VKR_SystemFirmware(const Logger& logger, const std::string& nameSpace, Data data, int index)
    : CmpiManagedInstance(logger, nameSpace, kClassName), _data(std::move(data)), _index(index) {}

CmpiObjectPath VKR_SystemFirmware::getPath() const {
    logger().info("getPath()");
    return makePath({{"InstanceID", std::string("QNV:") + kClassName + ':' + std::to_string(_index)}});
}

CmpiInstance VKR_SystemFirmware::getInstance() const {
    logger().info("getInstance()");
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("HealthState", HealthState::OK);
    instance.addProperty("Manufacturer", "QN");
    instance.addProperty("IsEntity", true);
    instance.addProperty("Classifications", makeCmpiArray({Classification::BIOS}));
    instance.addProperty("ClassificationDescriptions", makeStringArray({"System Firmware"}));
    instance.addProperty("OperationalStatus", makeCmpiArray({operationalStatus::OK}));
    instance.addProperty("StatusDescriptions", makeStringArray({"System Firmware Status: OK"}));
    addIfRead(instance, "Caption", _data, &Data::getSFWCaption);
    addIfRead(instance, "Name", _data, &Data::getSFWElementName);
    addIfRead(instance, "ElementName", _data, &Data::getSFWElementName);
    addIfRead(instance, "Description", _data, &Data::getSFWElementName);
    if (const std::optional<std::string> version = tryRead(_data, &Data::getSFWVersion)) {
        addVersionProperties(instance, *version);
    }
    if (const std::optional<std::string> family = tryRead(_data, &Data::getSFWIdentityInfo)) {
        instance.addProperty("IdentityInfoValue", makeStringArray({*family}));
        instance.addProperty("IdentityInfoType", makeStringArray({"CIM:SoftwareFamily"}));
    }
    if (const std::optional<std::time_t> released = tryRead(_data, &Data::getSFWReleaseDate)) {
        instance.addProperty("ReleaseDate", makeCmpiDateTime(*released));
    }
    return instance;
}

} // namespace VKR
