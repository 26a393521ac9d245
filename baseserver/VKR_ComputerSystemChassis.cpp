#include "VKR_ComputerSystemChassis.h"

namespace VKR {
namespace {

constexpr const char* kCaption = "Physical Package for this system";
constexpr std::uint16_t kChassisFramePackage = 3;
constexpr int kMainSystemChassis = 17;

enum class RackMountable : std::uint16_t { Yes = 1, No = 2 };

void addArrayUnlessEmpty(CmpiInstance& instance, const char* name, const std::string& text) {
    if (!text.empty()) {
        instance.addProperty(name, makeStringArray({text}));
    }
}

} // namespace

CmpiObjectPath VKR_ComputerSystemChassis::getPath() const {
    return makePath({{"CreationClassName", kClassName}, {"Tag", "1"}});
}

CmpiInstance VKR_ComputerSystemChassis::getInstance() const {
    const std::optional<int> chassisType = tryRead<Data, int>(data(), &Data::getChassisType);

    CmpiInstance instance = makeInstance();
    instance.addProperty("Caption", kCaption);
    instance.addProperty("Description", kCaption);
    instance.addProperty("ElementName", readOr(data(), &Data::getSystemProductName, kClassName));
    addIfRead(instance, "Name", data(), &Data::getSystemProductName);
    instance.addProperty("OperationalStatus", makeCmpiArray({operationalStatus::OK}));
    instance.addProperty("StatusDescriptions", makeStringArray({"System is Functional"}));
    instance.addProperty("Status", "OK");
    instance.addProperty("HealthState", HealthState::OK);
    addKeyProperty(instance, "Tag");
    addIfRead(instance, "UserTracking", data(), &Data::getSystemAssetTag);
    addKeyProperty(instance, "CreationClassName");
    addIfRead(instance, "Manufacturer", data(), &Data::getManufacturer);
    addIfRead(instance, "Model", data(), &Data::getSystemProductName);
    addIfRead(instance, "ProductID", data(), &Data::getSystemProductID);
    addIfRead(instance, "SerialNumber", data(), &Data::getSystemSerialNumber);
    addArrayUnlessEmpty(instance, "VirtualSerialNumber", readOr(data(), &Data::getSystemVirtualSerialNumber));
    addArrayUnlessEmpty(instance, "VirtualUUID", readOr(data(), &Data::getSystemVirtualUUID));
    addIfRead<std::uint16_t>(instance, "TPMModule", data(), &Data::getTPMStatus);
    addIfRead(instance, "Version", data(), &Data::getSystemHWVersion);
    instance.addProperty("PoweredOn", true);
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
    instance.addProperty("PackageType", kChassisFramePackage);
    if (chassisType) {
        instance.addProperty("ChassisPackageType", asUint16(*chassisType));
    }
    addIfRead<std::string, Data, std::string>(instance, "ChassisTypeDescription", data(), &Data::getChassisType);
    instance.addProperty("RackMountable", chassisType == kMainSystemChassis ? RackMountable::Yes : RackMountable::No);
    return instance;
}

} // namespace VKR
