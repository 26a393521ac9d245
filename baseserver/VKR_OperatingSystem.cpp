#include "VKR_OperatingSystem.h"

namespace VKR {
namespace {

constexpr std::uint16_t kPrimaryStatusOK = 1;

} // namespace

CmpiObjectPath VKR_OperatingSystem::getPath() const {
    return makePath({{"CreationClassName", kClassName},
                     {"CSCreationClassName", kComputerSystemClassName},
                     {"CSName", VKRUtil::getHostName()},
                     {"Name", readOr(data(), &Data::getHostOSName, "undefined")}});
}

CmpiInstance VKR_OperatingSystem::getInstance() const {
    CmpiInstance instance = makeInstance();
    addKeyProperty(instance, "CSName");
    addKeyProperty(instance, "CreationClassName");
    addIfRead(instance, "Name", data(), &Data::getHostOSName);
    addIfRead(instance, "ElementName", data(), &Data::getHostOSName);
    addKeyProperty(instance, "CSCreationClassName");
    instance.addProperty("OSType", osType());
    instance.addProperty("EnabledState", EnabledState::Enabled);
    instance.addProperty("RequestedState", RequestedState::Unknown);
    instance.addProperty("Status", "OK");
    instance.addProperty("HealthState", HealthState::OK);
    instance.addProperty("PrimaryStatus", kPrimaryStatusOK);
    instance.addProperty("OperationalStatus", makeCmpiArray({operationalStatus::OK}));
    instance.addProperty("StatusDescriptions", makeStringArray({"Operating System is operating properly"}));
    addIfRead(instance, "Description", data(), &Data::getHostOSDescription);
    addIfRead(instance, "Version", data(), &Data::getHostOSVersion);
    addIfRead(instance, "Caption", data(), &Data::getHostOSCaption);
    if (const std::optional<std::time_t> bootTime = tryRead(data(), &Data::getLastBootUpTime)) {
        instance.addProperty("LastBootUpTime", makeCmpiDateTime(*bootTime));
    }
    addIfRead(instance, "OtherTypeDescription", data(), &Data::getOtherTypeDescription);
    instance.addProperty("LocalDateTime", makeCurrentDateTime());
    return instance;
}

} // namespace VKR
