// The management-processor data-access library.
#pragma once

#include "MRAResult.h"
#include "MRAWalk.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Logger;

enum class MPEnabledState : std::int32_t { Enabled = 2, Disabled = 3 };
enum class NicStatus : std::int32_t {
    Unknown = 0,
    OK = 2,
    Disabled = 3,
    UsingHostNic = 4,
    Disconnected = 5,
    Failed = 6
};

struct ManagementProcessorReadings {
    /// Which processor this is, from 0 in the order of the walk.
    std::size_t position = 0;
    NicStatus nicStatus{};
    std::optional<std::string> productName;
    std::optional<std::uint16_t> type;
    std::optional<MPEnabledState> enabled;
    std::optional<std::uint32_t> hwVer;
    std::optional<std::string> uid;
    std::optional<std::string> firmwareFamily;
    std::optional<std::string> fwVer;
    std::optional<std::time_t> date;
    std::optional<std::string> hostName;
    std::optional<std::string> url;
    std::optional<std::vector<std::uint16_t>> protocols;
    std::optional<std::string> permanentAddr;
    std::optional<std::string> ipv4Addr;
    std::optional<std::string> ipv4SubnetMask;
    std::optional<std::string> ipv4GatewayAddr;
    std::optional<std::string> ipv6Addr;
    std::optional<std::uint16_t> ipv6SubnetPrefixLength;
    std::optional<std::string> ipv6GatewayAddr;
    std::optional<std::uint16_t> license;
    std::optional<std::string> licenseKey;
    std::optional<std::uint16_t> hackerAttemptThreshold;
    std::optional<bool> hackerAttemptThresholdExceeded;
    std::optional<std::uint32_t> selfTestError;
    std::optional<bool> interfaceError;
};

/// The license key is a secret: never log it, and mask it before it is published.
class MPMRADataObject {
public:
    int getMPProductName(std::string& out) const { return deliverReading(_readings.productName, out); }
    int getMPType(std::uint16_t& out) const { return deliverReading(_readings.type, out); }
    int getMPEnabled(MPEnabledState& out) const { return deliverReading(_readings.enabled, out); }
    int getMPHWVer(std::uint32_t& out) const { return deliverReading(_readings.hwVer, out); }
    int getMPUID(std::string& out) const { return deliverReading(_readings.uid, out); }
    int getMPFirmwareFamily(std::string& out) const { return deliverReading(_readings.firmwareFamily, out); }
    int getMPFWVer(std::string& out) const { return deliverReading(_readings.fwVer, out); }
    int getMPDate(std::time_t& out) const { return deliverReading(_readings.date, out); }
    int getMPHostName(std::string& out) const { return deliverReading(_readings.hostName, out); }
    int getMPURL(std::string& out) const { return deliverReading(_readings.url, out); }
    int getMPProtocols(std::vector<std::uint16_t>& out) const { return deliverReading(_readings.protocols, out); }
    int getMPPermanentAddr(std::string& out) const { return deliverReading(_readings.permanentAddr, out); }
    int getMPIPv4Addr(std::string& out) const { return deliverReading(_readings.ipv4Addr, out); }
    int getMPIPv4SubnetMask(std::string& out) const { return deliverReading(_readings.ipv4SubnetMask, out); }
    int getMPIPv4GatewayAddr(std::string& out) const { return deliverReading(_readings.ipv4GatewayAddr, out); }
    int getMPIPv6Addr(std::string& out) const { return deliverReading(_readings.ipv6Addr, out); }
    int getMPIPv6SubnetPrefixLength(std::uint16_t& out) const {
        return deliverReading(_readings.ipv6SubnetPrefixLength, out);
    }
    int getMPIPv6GatewayAddr(std::string& out) const { return deliverReading(_readings.ipv6GatewayAddr, out); }
    int getMPLicense(std::uint16_t& out) const { return deliverReading(_readings.license, out); }
    int getMPLicenseKey(std::string& out) const { return deliverReading(_readings.licenseKey, out); }
    int getMPHackerAttemptThreshold(std::uint16_t& out) const {
        return deliverReading(_readings.hackerAttemptThreshold, out);
    }
    int getMPHackerAttemptThresholdExceeded(bool& out) const {
        return deliverReading(_readings.hackerAttemptThresholdExceeded, out);
    }
    int getMPSelfTestError(std::uint32_t& out) const { return deliverReading(_readings.selfTestError, out); }
    int getMPInterfaceError(bool& out) const { return deliverReading(_readings.interfaceError, out); }

    /// For the library, which fills the record.
    ManagementProcessorReadings& readings() { return _readings; }
    const ManagementProcessorReadings& readings() const { return _readings; }

private:
    ManagementProcessorReadings _readings;
};

/// The walk shows the processors as they were at the factory call. The other operations look at the hardware anew
/// and are thread-safe; the records are the caller's to guard.
class MPMRA : public MRAWalk<MPMRADataObject> {
public:
    virtual NicStatus getUpdatedNicStatus(const MPMRADataObject& record) const = 0;
    /// Refreshes the three alert readings alone: threshold exceeded, self-test error and interface error.
    virtual int getUpdatedMPStatus(MPMRADataObject& record) const = 0;
    /// Refreshes the firmware's version and date alone.
    virtual int getUpdatedMPFW(MPMRADataObject& record) const = 0;
    /// Tells the processors the name of their host.
    virtual int setMPHostName(const std::string& hostName) = 0;
};

std::unique_ptr<MPMRA> mpMRAFactory(const Logger& logger);
