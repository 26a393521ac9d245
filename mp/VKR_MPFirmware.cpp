/*
 * Describes a processor's firmware as a CIM instance. Names and family come from the record stored
 * at construction, while version and release date are refreshed from the library for each call of
 * getInstance. Health and operational status are fixed at OK and do not follow the processor's
 * state.
 */
#include "VKR_MPFirmware.h"

#include "Properties.h"

namespace VKR {
namespace {

constexpr const char* kDescription = "QN Management Processor Firmware";

/// Refreshes a copy of the record, so that a request changes nothing.
void addCurrentRelease(CmpiInstance& instance, const MPMRA& mpMRA, MPMRADataObject record) {
    // If the refresh fails, version and date are left out, and the rest of the instance is still
    // returned.
    if (mpMRA.getUpdatedMPFW(record) != kMRAOk) {
        return;
    }
    // Version and date are read separately, so one that is missing does not suppress the other.
    if (const auto version = tryRead(record, &MPMRADataObject::getMPFWVer)) {
        addVersionProperties(instance, *version);
    }
    if (const auto date = tryRead(record, &MPMRADataObject::getMPDate)) {
        instance.addProperty("ReleaseDate", makeCmpiDateTime(*date));
    }
}

} // namespace

CmpiObjectPath VKR_MPFirmware::getPath() const {
    logger().info("getPath()");
    // The processor's number keeps the keys of several firmware instances apart.
    return makePath({{"InstanceID", identifier()}});
}

CmpiInstance VKR_MPFirmware::getInstance() const {
    logger().info("getInstance()");
    const std::string family = readOr(_source.record, &MPMRADataObject::getMPFirmwareFamily);

    CmpiInstance instance = makeInstance();
    instance.addProperty("Caption", "Management Processor Firmware");
    instance.addProperty("Description", kDescription);
    instance.addProperty("ElementName", family);
    instance.addProperty("Name", readOr(_source.record, &MPMRADataObject::getMPProductName));
    instance.addProperty("HealthState", HealthState::OK);
    addKeyProperties(instance);
    instance.addProperty("Manufacturer", "Quarnell");
    // The prefix belongs to the value, so a family "X" is published as "QNV:X", while ElementName
    // carries the bare "X".
    instance.addProperty("IdentityInfoValue", makeStringArray({"QNV:" + family}));
    instance.addProperty("IdentityInfoType", makeStringArray({"CIM:SoftwareFamily"}));
    instance.addProperty("OperationalStatus", makeCmpiArray({operationalStatus::OK}));
    instance.addProperty("StatusDescriptions", makeStringArray({"Management Processor Firmware Status: OK"}));
    // The record is passed by value, so _source stays as it was and this method can remain const.
    addCurrentRelease(instance, *_source.mpMRA, _source.record);
    instance.addProperty("Classifications", makeCmpiArray({Classification::Firmware}));
    instance.addProperty("ClassificationDescriptions", makeStringArray({kDescription}));
    return instance;
}

} // namespace VKR
