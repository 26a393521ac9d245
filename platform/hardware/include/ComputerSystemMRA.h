// The computer-system data-access library: the server's identity, owners, operating system and last start.
#pragma once

#include "MRAResult.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Logger;

enum class operatingSystemEnum : std::int32_t { Hypervisor = 1, Linux = 2 };
/// The library does not say what causes 1 to 4 stand for.
enum class shutdownCauseEnum : std::int32_t { None = 0, Cause1 = 1, Cause2 = 2, Cause3 = 3, Cause4 = 4 };
/// Published as read.
enum class TPMStatusEnum : std::int32_t {};

struct ComputerSystemReadings {
    std::optional<std::string> manufacturer;
    std::optional<std::string> systemProductName;
    std::optional<std::string> systemProductID;
    std::optional<std::string> systemSerialNumber;
    std::optional<std::string> systemUUID;
    std::optional<std::string> systemMACAddress;
    std::optional<std::string> systemCorrelatableId;
    std::optional<std::string> systemAssetTag;
    std::optional<std::string> systemHWVersion;
    std::optional<std::string> systemVirtualSerialNumber;
    std::optional<std::string> systemVirtualUUID;
    std::optional<int> chassisType;
    std::optional<std::string> chassisTypeText;
    std::optional<TPMStatusEnum> tpmStatus;
    std::optional<bool> canSystemBeReset;
    std::optional<std::string> primaryOwnerName;
    std::optional<std::string> primaryOwnerContact;
    std::optional<std::string> primaryOwnerPager;
    std::optional<std::string> secondaryOwnerName;
    std::optional<std::string> secondaryOwnerContact;
    std::optional<std::string> secondaryOwnerPager;
    std::optional<bool> includedInSolution;
    std::optional<std::string> solutionName;
    std::optional<std::string> hostOSName;
    std::optional<std::string> hostOSDescription;
    std::optional<std::string> hostOSVersion;
    std::optional<operatingSystemEnum> osType;
    std::optional<std::string> otherTypeDescription;
    std::optional<shutdownCauseEnum> shutdownCause;
    std::optional<bool> postErrOccurred;
    std::optional<std::vector<std::uint8_t>> postErrorCodes;
    std::optional<std::vector<std::string>> postErrorMessages;
};

class ComputerSystemMRADataObject {
public:
    int getManufacturer(std::string& out) const { return deliverReading(_readings.manufacturer, out); }
    int getSystemProductName(std::string& out) const { return deliverReading(_readings.systemProductName, out); }
    int getSystemProductID(std::string& out) const { return deliverReading(_readings.systemProductID, out); }
    int getSystemSerialNumber(std::string& out) const { return deliverReading(_readings.systemSerialNumber, out); }
    int getSystemUUID(std::string& out) const { return deliverReading(_readings.systemUUID, out); }
    int getSystemMACAddress(std::string& out) const { return deliverReading(_readings.systemMACAddress, out); }
    int getSystemCorrelatableId(std::string& out) const { return deliverReading(_readings.systemCorrelatableId, out); }
    int getSystemAssetTag(std::string& out) const { return deliverReading(_readings.systemAssetTag, out); }
    int getSystemHWVersion(std::string& out) const { return deliverReading(_readings.systemHWVersion, out); }
    int getSystemVirtualSerialNumber(std::string& out) const {
        return deliverReading(_readings.systemVirtualSerialNumber, out);
    }
    int getSystemVirtualUUID(std::string& out) const { return deliverReading(_readings.systemVirtualUUID, out); }
    int getChassisType(int& out) const { return deliverReading(_readings.chassisType, out); }
    int getChassisType(std::string& out) const { return deliverReading(_readings.chassisTypeText, out); }
    int getTPMStatus(TPMStatusEnum& out) const { return deliverReading(_readings.tpmStatus, out); }
    int canSystemBeReset(bool& out) const { return deliverReading(_readings.canSystemBeReset, out); }
    int getPrimaryOwnerName(std::string& out) const { return deliverReading(_readings.primaryOwnerName, out); }
    int getPrimaryOwnerContact(std::string& out) const { return deliverReading(_readings.primaryOwnerContact, out); }
    int getPrimaryOwnerPager(std::string& out) const { return deliverReading(_readings.primaryOwnerPager, out); }
    int getSecondaryOwnerName(std::string& out) const { return deliverReading(_readings.secondaryOwnerName, out); }
    int getSecondaryOwnerContact(std::string& out) const {
        return deliverReading(_readings.secondaryOwnerContact, out);
    }
    int getSecondaryOwnerPager(std::string& out) const { return deliverReading(_readings.secondaryOwnerPager, out); }
    int getIncludedInSolution(bool& out) const { return deliverReading(_readings.includedInSolution, out); }
    int getSolutionName(std::string& out) const { return deliverReading(_readings.solutionName, out); }
    int getHostOSName(std::string& out) const { return deliverReading(_readings.hostOSName, out); }
    int getHostOSDescription(std::string& out) const { return deliverReading(_readings.hostOSDescription, out); }
    int getHostOSVersion(std::string& out) const { return deliverReading(_readings.hostOSVersion, out); }
    int getOSType(operatingSystemEnum& out) const { return deliverReading(_readings.osType, out); }
    int getOtherTypeDescription(std::string& out) const { return deliverReading(_readings.otherTypeDescription, out); }
    int getShutdownCause(shutdownCauseEnum& out) const { return deliverReading(_readings.shutdownCause, out); }
    int getPostErrOccurred(bool& out) const { return deliverReading(_readings.postErrOccurred, out); }
    int getPostErrorCodes(std::vector<std::uint8_t>& out) const {
        return deliverReading(_readings.postErrorCodes, out);
    }
    int getPostErrorMessages(std::vector<std::string>& out) const {
        return deliverReading(_readings.postErrorMessages, out);
    }

    /// The hardware does not know these two: their getters fail until the caller has set them.
    int getHostOSCaption(std::string& out) const { return deliverReading(_hostOSCaption, out); }
    int getLastBootUpTime(std::time_t& out) const { return deliverReading(_lastBootUpTime, out); }
    void setHostOSCaption(std::string caption) { _hostOSCaption = std::move(caption); }
    void setLastBootUpTime(std::time_t time) { _lastBootUpTime = time; }

    /// For the library, which fills the record.
    ComputerSystemReadings& readings() { return _readings; }

private:
    ComputerSystemReadings _readings;
    std::optional<std::string> _hostOSCaption;
    std::optional<std::time_t> _lastBootUpTime;
};

/// Thread-safe; the records are the caller's to guard.
class ComputerSystemMRA {
public:
    virtual ~ComputerSystemMRA() = default;

    /// Fills the record, but for the two values that the caller sets.
    virtual int getFirstData(ComputerSystemMRADataObject& data) const = 0;
    /// Refreshes IncludedInSolution and SolutionName alone.
    virtual int getUpdatedSolutionData(ComputerSystemMRADataObject& data) const = 0;
};

std::unique_ptr<ComputerSystemMRA> computerSystemMRAFactory(const Logger& logger);
