#include "VKR_ComputerSystem.h"

#include "ComputerSystemLedMRA.h"
#include "Properties.h"

#include <utility>

namespace VKR {
namespace {

using Data = ComputerSystemMRADataObject;

enum class LocationIndicator : std::uint16_t { Unknown = 0, On = 2, Off = 3, Blinking = 5 };

void addOwners(CmpiInstance& instance, const Data& data) {
    addIfRead(instance, "PrimaryOwnerName", data, &Data::getPrimaryOwnerName);
    addIfRead(instance, "PrimaryOwnerContact", data, &Data::getPrimaryOwnerContact);
    addIfRead(instance, "PrimaryOwnerPager", data, &Data::getPrimaryOwnerPager);
    addIfRead(instance, "SecondaryOwnerName", data, &Data::getSecondaryOwnerName);
    addIfRead(instance, "SecondaryOwnerContact", data, &Data::getSecondaryOwnerContact);
    addIfRead(instance, "SecondaryOwnerPager", data, &Data::getSecondaryOwnerPager);
}

void addIdentifyingInfo(CmpiInstance& instance, const Data& data) {
    const std::pair<const char*, std::string> identities[] = {
        {"CIM:GUID", readOr(data, &Data::getSystemUUID)},
        {"CIM:MAC", readOr(data, &Data::getSystemMACAddress)},
        {"CIM:Model:SerialNumber",
         readOr(data, &Data::getSystemProductName) + ':' + readOr(data, &Data::getSystemSerialNumber)},
        {"CIM:Tag", "1"},
        {"CIM:CorrelatableID", readOr(data, &Data::getSystemCorrelatableId)},
        {"QNV:ProductID", readOr(data, &Data::getSystemProductID)},
        {"QNV:VKRTarget", "x86-vmwarehost"},
    };
    std::vector<std::string> descriptions;
    std::vector<std::string> values;
    for (const auto& [description, value] : identities) {
        descriptions.emplace_back(description);
        values.push_back(value);
    }
    instance.addProperty("IdentifyingDescriptions", makeCmpiArray(descriptions));
    instance.addProperty("OtherIdentifyingInfo", makeCmpiArray(values));
}

LocationIndicator toLocationIndicator(LedState state) {
    switch (state) {
    case LedState::On:
        return LocationIndicator::On;
    case LedState::Off:
        return LocationIndicator::Off;
    case LedState::Blinking:
        return LocationIndicator::Blinking;
    }
    return LocationIndicator::Unknown;
}

/// The first locate light decides; the last secondary one before it stands in when that is missing or unreadable.
std::optional<LocationIndicator> readLocationIndicator(const Logger& logger) {
    using Led = ComputerSystemMRALedDataObject;

    const std::unique_ptr<ComputerSystemLedMRA> lights = computerSystemLedMRAFactory(logger);
    if (!lights) {
        logger.error("failed to get computerSystemLedMRA from factory");
        return std::nullopt;
    }
    std::optional<LocationIndicator> indicator;
    Led led;
    for (int rc = lights->getFirstData(led); rc == kMRAOk; rc = lights->getNextData(led)) {
        const std::optional<LedType> type = tryRead(led, &Led::getComputerSystemLedType);
        if (type != LedType::Locate && type != LedType::SecondaryLocate) {
            continue;
        }
        if (const std::optional<LedState> state = tryRead(led, &Led::getComputerSystemLedState)) {
            indicator = toLocationIndicator(*state);
        }
        if (type == LedType::Locate) {
            break;
        }
    }
    return indicator;
}

} // namespace

VKR_ComputerSystem::VKR_ComputerSystem(const Logger& logger, const std::string& nameSpace, Data data,
                                       const ComputerSystemMRA& mra)
    : CmpiManagedInstance(logger, nameSpace, kClassName), _mra(mra), _data(std::move(data)) {}

CmpiObjectPath VKR_ComputerSystem::getPath() const {
    return VKRUtil::getComputerSystemPath();
}

Data VKR_ComputerSystem::refreshedData() const {
    const std::scoped_lock lock(_dataMutex);
    // After a failure the last values stand.
    _mra.getUpdatedSolutionData(_data);
    return _data;
}

CmpiInstance VKR_ComputerSystem::getInstance() const {
    const Data data = refreshedData();
    const std::string hostName = VKRUtil::getHostName();

    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", hostName);
    instance.addProperty("NameFormat", "DNSName");
    addOwners(instance, data);
    instance.addProperty("Roles", makeStringArray({"not set"}));
    instance.addProperty("EnabledState", EnabledState::NotApplicable);
    instance.addProperty("RequestedState", RequestedState::NotApplicable);
    instance.addProperty("Status", "OK");
    instance.addProperty("Description", hostName);
    instance.addProperty("Caption", hostName);
    instance.addProperty("TimeOfLastStateChange", makeCmpiDateTime(0, /*interval=*/true));
    if (const std::optional<bool> resettable = tryRead(data, &Data::canSystemBeReset)) {
        instance.addProperty("ResetCapability", *resettable ? ResetCapability::Enabled : ResetCapability::Disabled);
    }
    instance.addProperty("Dedicated", makeCmpiArray({Dedicated::NotDedicated}));
    addIdentifyingInfo(instance, data);
    addIfRead(instance, "Model", data, &Data::getSystemProductName);
    addIfRead(instance, "SerialNumber", data, &Data::getSystemSerialNumber);
    addIfRead(instance, "IdentifyingNumber", data, &Data::getSystemUUID);
    addIfRead(instance, "IncludedInSolution", data, &Data::getIncludedInSolution);
    addIfNotEmpty(instance, "SolutionName", readOr(data, &Data::getSolutionName));
    if (const std::optional<LocationIndicator> indicator = readLocationIndicator(logger())) {
        instance.addProperty("LocationIndicator", *indicator);
    }
    return instance;
}

} // namespace VKR
