// A physical drive, as its controller reports it.
#pragma once

#include "ChangeMask.h"
#include "DiskIdentity.h"
#include "ElementList.h"
#include "VorplexArrayDiskStatistics.h"
#include "VorplexArrayPhysicalPath.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The small numbers do not mean the same as in LogicalDiskStatus: 2 is PredictiveFailure here and
// OK there, so a number must not be carried from one enum to the other. In the extended range the
// two enums share no number but the bound itself; 0x8004, for example, is a logical drive's
// Recovering and has no name here.
enum class DiskStatus : std::int32_t {
    OK = 1,
    PredictiveFailure = 2,
    Failed = 3,
    AllPathsFailed = 4,
    /// From here up a status is an extended one, which is published under its own number.
    FirstExtended = 0x8000,
    // The same number as the bound, 0x8000, so a test for an extended status has to include it:
    // `status >= FirstExtended` holds for EraseQueued, while OK to AllPathsFailed, 1 to 4, stay
    // below. A switch cannot have a case for both names.
    EraseQueued = FirstExtended,
    Erasing = 0x8001,
    EraseCompleted = 0x8002,
    OnePathFailed = 0x8003,
    Rebuilding = 0x8005,
    WornOut = 0x8006,
    NotAuthenticated = 0x8007,
};

// Zero has no name, so a drive whose configuration was not given is none of the three.
enum class DiskConfiguration : std::int32_t { Unassigned = 1, Data = 2, Spare = 3 };
enum class DiskInterface : std::int32_t { SATA = 2, SAS = 3 };
// Starts at 0, unlike DiskStatus, so a drive without a wear reading gives OK.
enum class SSDWearStatus : std::int32_t { OK = 0, Noticeable = 1, High = 2, Severe = 3, Critical = 4, WornOut = 5 };
/// `Other` is explained by getTrellCarrierOtherAuthStatus.
enum class CarrierAuthStatus : std::int32_t { Authenticated = 2, Other = 3 };
/// Any other number is the controller's own code.
enum class DiskFailureReason : std::int32_t { None = 0 };
/// Published as read.
enum class DiskPlacement : std::int32_t {};

// Each value is a single bit, so that several changes can be told at once: Box and Status together
// are 0x2 | 0x10 = 0x12. A new change needs a bit of its own.
enum class DiskChange : std::uint32_t {
    NoCounterpart = 0x1,
    Box = 0x2,
    Bay = 0x4,
    Status = 0x10,
    Configuration = 0x20,
    HasMNPData = 0x40,
    RemainingBlocks = 0x80,
    ActiveSpare = 0x100,
    Paths = 0x200,
    SSDWearStatus = 0x400,
};

// The initialisers are what a drive keeps when the machine file leaves a reading out, because
// readFields does not touch such a member. The enums then hold 0, even those in which 0 has no
// name. A new member takes part in operator== at once, but the file can set it only after it gets
// a row in the field table of MachineParser.cpp.
struct PhysicalDiskReadings {
    int id = 0;
    std::string serialNumber;
    std::string model;
    std::string manufacturer;
    std::string firmWareRevision;
    // Part of the drive's DiskIdentity, which `box` is not.
    int enclosureBoxNumber = 0;
    int box = 0;
    int bay = 0;
    // The order counts: getPort takes the first path, and operator== compares the lists element by
    // element.
    PhysicalPaths paths;
    DiskStatus status{};
    DiskFailureReason lastFailureReason{};
    DiskConfiguration configuration{};
    bool isActiveSpare = false;
    std::uint32_t blockSize = 0;
    std::uint64_t totalBlocks = 0;
    std::uint64_t remainingBlocks = 0;
    DiskInterface interface {};
    DiskPlacement placement{};
    std::uint32_t driveRotationalSpeed = 0;
    std::uint32_t negotiatedWidth = 0;
    std::uint64_t negotiatedSpeed = 0;
    bool isHotSwappable = false;
    std::uint64_t totalPowerOnHours = 0;
    bool supportsGasGauge = false;
    SSDWearStatus ssdWearStatus{};
    int percentEnduranceUsed = 0;
    int lifeRemaining = 0;
    CarrierAuthStatus trellCarrierAuthStatus{};
    std::string trellCarrierOtherAuthStatus;
    int trellCarrierAppFWRev = 0;
    int trellCarrierBootLoaderFWRev = 0;
    // Empty when the drive keeps no statistics, which is not the same as a set with its default
    // counters.
    std::optional<VorplexArrayDiskStatistics> diskStatistics;

    bool operator==(const PhysicalDiskReadings&) const = default;
};

class VorplexArrayPhysicalDisk;
using PhysicalDiskList = ElementList<VorplexArrayPhysicalDisk>;

/// A value that is cheap to copy.
class VorplexArrayPhysicalDisk : public LastPhysicalPaths {
public:
    using Identity = DiskIdentity;

    /// By default no drive: every getter gives 0, false or the empty text.
    explicit VorplexArrayPhysicalDisk(PhysicalDiskReadings readings = {})
        : _readings(std::make_shared<PhysicalDiskReadings>(std::move(readings))) {}

    // Made anew on each call from three readings and returned by value, whereas a logical drive's
    // identity is a reference to its serial number.
    DiskIdentity identity() const { return {getSerialNumber(), getEnclosureBoxNumber(), getBay()}; }
    /// False also for a serial number of white space only.
    bool hasSerialNumber() const { return identity().hasSerialNumber(); }

    int getId() const { return _readings->id; }
    const std::string& getSerialNumber() const { return _readings->serialNumber; }
    const std::string& getModel() const { return _readings->model; }
    const std::string& getManufacturer() const { return _readings->manufacturer; }
    const std::string& getFirmWareRevision() const { return _readings->firmWareRevision; }
    int getEnclosureBoxNumber() const { return _readings->enclosureBoxNumber; }
    int getBox() const { return _readings->box; }
    int getBay() const { return _readings->bay; }
    // The reference leads into the shared readings and lasts as long as some record that shares
    // them. The paths stored with setLastAllPhysicalPaths are kept apart from these.
    const PhysicalPaths& getPaths() const { return _readings->paths; }
    DiskStatus getStatus() const { return _readings->status; }
    DiskFailureReason getLastFailureReason() const { return _readings->lastFailureReason; }
    DiskConfiguration getConfiguration() const { return _readings->configuration; }
    bool getIsActiveSpare() const { return _readings->isActiveSpare; }
    std::uint32_t getBlockSize() const { return _readings->blockSize; }
    std::uint64_t getTotalBlocks() const { return _readings->totalBlocks; }
    std::uint64_t getRemainingBlocks() const { return _readings->remainingBlocks; }
    DiskInterface getInterface() const { return _readings->interface; }
    DiskPlacement getPlacement() const { return _readings->placement; }
    std::uint32_t getDriveRotationalSpeed() const { return _readings->driveRotationalSpeed; }
    std::uint32_t getNegotiatedWidth() const { return _readings->negotiatedWidth; }
    std::uint64_t getNegotiatedSpeed() const { return _readings->negotiatedSpeed; }
    bool getIsHotSwappable() const { return _readings->isHotSwappable; }
    std::uint64_t getTotalPowerOnHours() const { return _readings->totalPowerOnHours; }
    bool getSupportsGasGauge() const { return _readings->supportsGasGauge; }
    SSDWearStatus getSSDWearStatus() const { return _readings->ssdWearStatus; }
    int getPercentEnduranceUsed() const { return _readings->percentEnduranceUsed; }
    int getLifeRemaining() const { return _readings->lifeRemaining; }
    CarrierAuthStatus getTrellCarrierAuthStatus() const { return _readings->trellCarrierAuthStatus; }
    const std::string& getTrellCarrierOtherAuthStatus() const { return _readings->trellCarrierOtherAuthStatus; }
    int getTrellCarrierAppFWRev() const { return _readings->trellCarrierAppFWRev; }
    int getTrellCarrierBootLoaderFWRev() const { return _readings->trellCarrierBootLoaderFWRev; }

    /// The port of the first path; empty without one.
    std::string getPort() const { return getPaths().empty() ? std::string() : getPaths().front().getPort(); }
    /// Whether the drive keeps statistics.
    bool hasMNPData() const { return _readings->diskStatistics.has_value(); }
    // Returns a copy, and a default one for a drive without statistics, so ask hasMNPData first
    // where that difference matters.
    VorplexArrayDiskStatistics getDiskStatistics() const {
        return _readings->diskStatistics.value_or(VorplexArrayDiskStatistics());
    }

    /// Compares with the counterpart in `last` and sets `index` to its position. Paths are the current ones of both.
    ChangeMask<DiskChange> compare(const PhysicalDiskList& last, unsigned& index) const;
    /// Whether all readings are the same, also those that have no change bit.
    bool operator==(const VorplexArrayPhysicalDisk& other) const { return *_readings == *other._readings; }

    // The status may be a number without an enumerator: it is 0 when the file gives none, and the
    // file reader casts whatever fits in 32 bits.
    static const char* diskStatusToStr(DiskStatus status);
    static const char* diskConfigToStr(DiskConfiguration configuration);
    static const char* SSDWearStatusToStr(SSDWearStatus status);
    static std::string diskLastFailureReasonToStr(DiskFailureReason reason);

private:
    // Copies share the readings, and const keeps one copy from changing what another sees; new
    // readings need a new object. A moved-from record has none, so its getters must not be called.
    std::shared_ptr<const PhysicalDiskReadings> _readings;
};

/// The position of the drive with that DiskIdentity, or -1.
int findPhysicalDiskInVector(const std::string& serialNumber, int enclosureBoxNumber, int bay,
                             const PhysicalDiskList& disks);
void findNewVXPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& fresh, PhysicalDiskList& added);
void findRemovedVXPhysicalDisks(const PhysicalDiskList& last, const PhysicalDiskList& fresh, PhysicalDiskList& removed);
