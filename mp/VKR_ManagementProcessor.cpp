/*
 * Publishes a management processor as a CIM instance and finds the conditions that are due for an
 * alert. getInstance takes one status reading, shares it among the helpers and adds further
 * properties from the record held in _source. checkAlertConditions compares that record before and
 * after a refresh and returns what has newly begun; sendAlerts then delivers the list without
 * touching the state. The flags for the first check and for the interface error carry over from
 * one check to the next, so a processor's checks must not overlap.
 */
#include "VKR_ManagementProcessor.h"

#include "Properties.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace VKR {
namespace {

using Record = MPMRADataObject;

constexpr std::size_t kShownKeyCharacters = 5;
/// Of a key this short, those would give half away.
constexpr std::size_t kLongestHiddenKey = 10;

/// Keeps the separators and the end of the key: enough to tell two keys apart, too little to use one.
std::string maskLicenseKey(std::string_view key) {
    // These are all ASCII. A byte of a multi-byte UTF-8 character has its top bit set and so never
    // matches one.
    constexpr std::string_view kSeparators = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    // In UTF-8 the continuation bytes have the form 10xxxxxx. Counting the other bytes counts
    // characters.
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; };
    const auto length = static_cast<std::size_t>(std::ranges::count_if(key, startsCharacter));
    // Separators count as characters here. "ABCDE-FGHIJ-KLMNO" has 17, so 12 are hidden and the
    // result is "XXXXX-XXXXX-KLMNO". A key of ten characters shows nothing but its separators.
    const std::size_t hidden = length > kLongestHiddenKey ? length - kShownKeyCharacters : length;

    std::string masked;
    std::size_t seen = 0;
    for (const char byte : key) {
        seen += startsCharacter(byte) ? 1U : 0U;
        // The count stays put on a continuation byte, so a shown character is copied whole, while
        // a hidden one gives a single X however many bytes it has.
        if (seen > hidden || kSeparators.find(byte) != std::string_view::npos) {
            masked += byte;
        } else if (startsCharacter(byte)) {
            masked += 'X';
        }
    }
    return masked;
}

void addStatusLists(CmpiInstance& instance, const ProcessorStatus& status) {
    std::vector codes{status.overall};
    std::vector descriptions{"Management Processor Status: " + opstatusToString(status.overall)};
    // A null text means that there is no NIC status to report. Code and description are added
    // together, because clients pair the two arrays by index.
    if (status.nicText) {
        codes.push_back(status.nicStatus);
        descriptions.push_back("Management Processor NIC Status: " + std::string(status.nicText));
    }
    instance.addProperty("OperationalStatus", makeCmpiArray(codes));
    instance.addProperty("StatusDescriptions", makeCmpiArray(descriptions));
}

void addNetworkProperties(CmpiInstance& instance, const Record& record) {
    addIfRead(instance, "HostName", record, &Record::getMPHostName);
    addIfRead(instance, "IPv6Address", record, &Record::getMPIPv6Addr);
    addIfRead(instance, "IPv6SubnetPrefixLength", record, &Record::getMPIPv6SubnetPrefixLength);
    // The IPv4 address goes out under two names, this one and IPv4Address, from the same getter.
    addIfRead(instance, "IPAddress", record, &Record::getMPIPv4Addr);
    addIfRead(instance, "IPv4Address", record, &Record::getMPIPv4Addr);
    addIfRead(instance, "IPv4SubnetMask", record, &Record::getMPIPv4SubnetMask);
    addIfRead(instance, "PermanentAddress", record, &Record::getMPPermanentAddr);

    std::vector<std::string> gateways;
    // The order of the getters is the order of the array: the IPv4 gateway comes first, and one
    // that can't be read leaves no gap.
    for (const auto getter : {&Record::getMPIPv4GatewayAddr, &Record::getMPIPv6GatewayAddr}) {
        if (std::optional<std::string> gateway = tryRead(record, getter)) {
            gateways.push_back(std::move(*gateway));
        }
    }
    if (!gateways.empty()) {
        instance.addProperty("GatewayIPAddresses", makeCmpiArray(gateways));
    }

    addIfRead(instance, "URL", record, &Record::getMPURL);
    if (const auto protocols = tryRead(record, &Record::getMPProtocols)) {
        instance.addProperty("SupportedProtocols", makeCmpiArray(*protocols));
    }
}

struct AlertReadings {
    bool thresholdExceeded = false;
    std::uint32_t selfTestError = 0;
    bool interfaceError = false;
};

AlertReadings alertReadings(const Record& record) {
    return {readOr(record, &Record::getMPHackerAttemptThresholdExceeded), readOr(record, &Record::getMPSelfTestError),
            readOr(record, &Record::getMPInterfaceError)};
}

} // namespace

// The threshold is read once, here. Later refreshes of the record don't change the number that an
// alert carries.
VKR_ManagementProcessor::VKR_ManagementProcessor(const Logger& logger, const std::string& nameSpace,
                                                 const ProcessorSource& source)
    : ProcessorInstance(logger, nameSpace, kClassName, source),
      _hackerAttemptThreshold(readOr(source.record, &Record::getMPHackerAttemptThreshold)) {}

CmpiObjectPath VKR_ManagementProcessor::getPath() const {
    logger().info("getPath()");
    return makePath({{"CreationClassName", kClassName}, {"Name", identifier()}});
}

CmpiInstance VKR_ManagementProcessor::getInstance() const {
    logger().info("getInstance()");
    const Record& record = _source.record;
    CmpiInstance instance = makeInstance();
    const ProcessorStatus status = readStatus();

    addLeadingProperties(instance, "QN Management Processor - ", status);
    addKeyProperties(instance);
    instance.addProperty("ResetCapability", ResetCapability::Enabled);
    instance.addProperty("ControllerType", readOr(record, &Record::getMPType));
    addStatusLists(instance, status);
    instance.addProperty("Dedicated", makeCmpiArray({Dedicated::Management}));
    addIfRead(instance, "HardwareVersion", record, &Record::getMPHWVer);
    addIfRead(instance, "UniqueIdentifier", record, &Record::getMPUID);
    addNetworkProperties(instance, record);
    instance.addProperty("NICCondition", makeUint16Array({asUint16(status.nic)}));
    addIfRead(instance, "ActiveLicense", record, &Record::getMPLicense);
    if (const auto key = tryRead(record, &Record::getMPLicenseKey)) {
        instance.addProperty("LicenseKey", maskLicenseKey(*key));
    }
    return instance;
}

std::vector<MPAlert> VKR_ManagementProcessor::checkAlertConditions(bool indicationsEnabled) {
    if (!indicationsEnabled) {
        return {};
    }
    // The first check sets the readings of start-up against a clean slate, and so reports what was already there.
    AlertReadings before;
    // The flag is cleared by the first check that gets past the test above, so calls made while
    // indications are disabled don't use it up.
    if (!std::exchange(_firstConditionCheck, false)) {
        // The old readings must be taken before the refresh, which works on the same record. A
        // failed refresh ends the check and leaves _interfaceErrorReported as it was.
        before = alertReadings(_source.record);
        if (_source.mpMRA->getUpdatedMPStatus(_source.record) != kMRAOk) {
            return {};
        }
    }
    const AlertReadings now = alertReadings(_source.record);

    std::vector<MPAlert> alerts;
    if (now.thresholdExceeded && !before.thresholdExceeded) {
        alerts.push_back({.event = MPEvent::HackerAttempts, .variable = _hackerAttemptThreshold});
    }
    // The alert marks the step from zero to an error. A code that goes from 3 to 5 raises nothing;
    // it has to return to 0 first.
    if (now.selfTestError != 0 && before.selfTestError == 0) {
        alerts.push_back({.event = MPEvent::SelfTestError, .variable = static_cast<std::int32_t>(now.selfTestError)});
    }
    // An interface error counts once it has lasted for two readings.
    const bool lasting = before.interfaceError && now.interfaceError;
    // For the readings no, yes, yes, yes, no, yes, yes the alert is raised at the third and the
    // seventh: the flag holds it back at the fourth, and the fifth clears the flag.
    if (lasting && !_interfaceErrorReported) {
        alerts.push_back({.event = MPEvent::InterfaceError});
    }
    _interfaceErrorReported = lasting;
    return alerts;
}

void VKR_ManagementProcessor::sendAlerts(const CmpiContext& context, const std::vector<MPAlert>& alerts) const {
    const MPIndication sender(logger(), getNameSpace());
    for (const MPAlert& alert : alerts) {
        sender.sendIndication(context, alert);
    }
}

} // namespace VKR
