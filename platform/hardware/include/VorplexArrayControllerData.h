// What a storage controller reports about itself, its cache and its battery.
#pragma once

#include "ChangeMask.h"
#include "MRAResult.h"
#include "Physloc.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class ControllerType : std::int32_t { SCSI = 1, SAS = 2, SATA = 3 };
enum class ControllerOperationalStatus : std::int32_t { OK = 1, Degraded = 2, Failed = 3, Unknown = 4 };
enum class ControllerBoardStatus : std::int32_t { OK = 2, Failed = 3 };
enum class CacheStatus : std::int32_t { OK = 1, Degraded = 2, Failed = 3 };
enum class BatteryStatus : std::int32_t { OK = 1, Failed = 2, NotFullyCharged = 3 };

/// What getCacheBoardPresent and getCacheHasBattery give for yes.
inline constexpr std::uint16_t kFitted = 1;

enum class ControllerChange : std::uint32_t {
    /// Any reading that has no bit of its own.
    Unexpected = 0x1,
    OperationalStatus = 0x20,
    FirmwareVersion = 0x40,
    Manufacturer = 0x80,
    Model = 0x100,
    RDGSupportedType = 0x200,
    BatteryStatus = 0x400,
    CacheBoardPresent = 0x800,
    CacheHasBattery = 0x1000,
    CacheState = 0x2000,
    CacheParityReadErrors = 0x4000,
    CacheParityWriteErrors = 0x8000,
    RebuildPriority = 0x100000,
    ExpandPriority = 0x200000,
    NumberOfSASPorts = 0x400000,
    /// These two share their bit.
    CacheStatus = 0x800000,
    NumberOfSCSIBuses = CacheStatus,
};

struct ControllerReadings {
    std::optional<std::string> controllerSerialNumber;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
    std::optional<std::string> fwVersion;
    std::optional<ControllerType> controllerType;
    std::optional<physloc_t> physloc;
    std::optional<int> pciSlotNumber;
    std::optional<std::vector<std::string>> vxPorts;
    std::optional<ControllerOperationalStatus> controllerOperationalStatus;
    std::optional<ControllerBoardStatus> controllerStatus;
    std::optional<std::uint16_t> rdgSupportedType;
    std::optional<std::uint16_t> rebuildPriority;
    std::optional<std::uint16_t> expandPriority;
    std::optional<std::uint16_t> numberOfSASPorts;
    std::optional<std::uint16_t> numberOfSASInternalPorts;
    std::optional<std::uint16_t> numberOfSASExternalPorts;
    std::optional<std::uint16_t> numberOfSCSIBuses;
    std::optional<std::uint16_t> cacheBoardPresent;
    std::optional<std::string> cacheSerialNumber;
    std::optional<std::uint32_t> cacheSizeInBytes;
    std::optional<CacheStatus> cacheStatus;
    std::optional<std::uint16_t> cacheState;
    std::optional<std::uint16_t> cacheReadPercent;
    std::optional<std::uint16_t> cacheWritePercent;
    std::optional<std::uint32_t> cacheParityReadErrors;
    std::optional<std::uint32_t> cacheParityWriteErrors;
    std::optional<std::uint16_t> cacheHasBattery;
    std::optional<std::uint16_t> cacheBackupPowerSource;
    std::optional<BatteryStatus> batteryStatus;

    bool operator==(const ControllerReadings&) const = default;
};

/// An immutable value that is cheap to copy.
class VorplexArrayControllerData {
public:
    /// Every getter fails.
    VorplexArrayControllerData() = default;
    explicit VorplexArrayControllerData(ControllerReadings readings)
        : _readings(std::make_shared<ControllerReadings>(std::move(readings))) {}

    int getControllerSerialNumber(std::string& out) const {
        return deliverReading(_readings->controllerSerialNumber, out);
    }
    int getManufacturer(std::string& out) const { return deliverReading(_readings->manufacturer, out); }
    int getModel(std::string& out) const { return deliverReading(_readings->model, out); }
    int getFWVersion(std::string& out) const { return deliverReading(_readings->fwVersion, out); }
    int getControllerType(ControllerType& out) const { return deliverReading(_readings->controllerType, out); }
    int getPhysloc(physloc_t& out) const { return deliverReading(_readings->physloc, out); }
    int getPCISlotNumber(int& out) const { return deliverReading(_readings->pciSlotNumber, out); }
    int getVXPorts(std::vector<std::string>& out) const { return deliverReading(_readings->vxPorts, out); }
    int getControllerOperationalStatus(ControllerOperationalStatus& out) const {
        return deliverReading(_readings->controllerOperationalStatus, out);
    }
    int getControllerStatus(ControllerBoardStatus& out) const {
        return deliverReading(_readings->controllerStatus, out);
    }
    int getRDGSupportedType(std::uint16_t& out) const { return deliverReading(_readings->rdgSupportedType, out); }
    int getRebuildPriority(std::uint16_t& out) const { return deliverReading(_readings->rebuildPriority, out); }
    int getExpandPriority(std::uint16_t& out) const { return deliverReading(_readings->expandPriority, out); }
    int getNumberOfSASPorts(std::uint16_t& out) const { return deliverReading(_readings->numberOfSASPorts, out); }
    int getNumberOfSASInternalPorts(std::uint16_t& out) const {
        return deliverReading(_readings->numberOfSASInternalPorts, out);
    }
    int getNumberOfSASExternalPorts(std::uint16_t& out) const {
        return deliverReading(_readings->numberOfSASExternalPorts, out);
    }
    int getNumberOfSCSIBuses(std::uint16_t& out) const { return deliverReading(_readings->numberOfSCSIBuses, out); }
    int getCacheBoardPresent(std::uint16_t& out) const { return deliverReading(_readings->cacheBoardPresent, out); }
    int getCacheSerialNumber(std::string& out) const { return deliverReading(_readings->cacheSerialNumber, out); }
    int getCacheSizeInBytes(std::uint32_t& out) const { return deliverReading(_readings->cacheSizeInBytes, out); }
    int getCacheStatus(CacheStatus& out) const { return deliverReading(_readings->cacheStatus, out); }
    int getCacheState(std::uint16_t& out) const { return deliverReading(_readings->cacheState, out); }
    int getCacheReadPercent(std::uint16_t& out) const { return deliverReading(_readings->cacheReadPercent, out); }
    int getCacheWritePercent(std::uint16_t& out) const { return deliverReading(_readings->cacheWritePercent, out); }
    int getCacheParityReadErrors(std::uint32_t& out) const {
        return deliverReading(_readings->cacheParityReadErrors, out);
    }
    int getCacheParityWriteErrors(std::uint32_t& out) const {
        return deliverReading(_readings->cacheParityWriteErrors, out);
    }
    int getCacheHasBattery(std::uint16_t& out) const { return deliverReading(_readings->cacheHasBattery, out); }
    int getCacheBackupPowerSource(std::uint16_t& out) const {
        return deliverReading(_readings->cacheBackupPowerSource, out);
    }
    int getBatteryStatus(BatteryStatus& out) const { return deliverReading(_readings->batteryStatus, out); }

    /// A reading that came or went has changed too.
    ChangeMask<ControllerChange> compare(const VorplexArrayControllerData& last) const;

    static const char* operationalStatusToStr(ControllerOperationalStatus status);
    static const char* batteryStatusToStr(BatteryStatus status);
    static const char* cacheStatusToStr(CacheStatus status);
    static const char* cacheStateToStr(std::uint16_t state);
    static const char* cacheBoardPresentToStr(std::uint16_t present);
    static const char* cacheHasBatteryToStr(std::uint16_t hasBattery);
    static const char* rdgToStr(std::uint16_t supportedType);
    static const char* rebuildPriorityToStr(std::uint16_t priority);
    static const char* expandPriorityToStr(std::uint16_t priority);

private:
    std::shared_ptr<const ControllerReadings> _readings = std::make_shared<ControllerReadings>();
};
