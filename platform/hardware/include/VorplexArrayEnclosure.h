// A storage enclosure, as its controller reports it.
#pragma once

#include "ChangeMask.h"
#include "ElementList.h"
#include "VorplexArrayPhysicalPath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

enum class EnclosureStatus : std::int32_t { OK = 2, Degraded = 3, Failed = 6 };
enum class FanStatus : std::int32_t { OK = 0x8001, Degraded = 0x8002, Failed = 0x8003 };
enum class PowerSupplyStatus : std::int32_t { NotRedundant = 0x8005, OK = 0x8006, Failed = 0x8007 };
enum class TempSensorStatus : std::int32_t { OK = 0x8009, Degraded = 0x800A, Failed = 0x800B };
enum class DuplexLocation : std::int32_t { NonDuplex = 0, Top = 1, Bottom = 2 };
/// Published as read.
enum class BackplaneSpeed : std::int32_t {};

enum class EnclosureChange : std::uint32_t {
    NoCounterpart = 0x1,
    FanStatus = 0x4,
    PowerSupplyStatus = 0x8,
    TempSensorStatus = 0x10,
    BoxNumber = 0x20,
    /// Never set as long as that number is what makes two enclosures counterparts.
    EnclosureBoxNumber = 0x80,
    Paths = 0x100,
};

struct EnclosureReadings {
    std::uint32_t enclosureBoxNumber = 0;
    std::uint32_t boxNumber = 0;
    std::string serialNumber;
    std::string manufacturer;
    std::string model;
    std::string fwVersion;
    PhysicalPaths paths;
    EnclosureStatus overallStatus{};
    FanStatus fanStatus{};
    PowerSupplyStatus powerSupplyStatus{};
    TempSensorStatus tempSensorStatus{};
    BackplaneSpeed backplaneSpeed{};
    std::uint32_t driveBays = 0;
    DuplexLocation duplexLocation{};

    bool operator==(const EnclosureReadings&) const = default;
};

class VorplexArrayEnclosure;
using EnclosureList = ElementList<VorplexArrayEnclosure>;

/// A value that is cheap to copy.
class VorplexArrayEnclosure : public LastPhysicalPaths {
public:
    /// The enclosure box number.
    using Identity = std::uint32_t;

    explicit VorplexArrayEnclosure(EnclosureReadings readings)
        : _readings(std::make_shared<EnclosureReadings>(std::move(readings))) {}

    Identity identity() const { return _readings->enclosureBoxNumber; }

    std::uint32_t getEnclosureBoxNumber() const { return _readings->enclosureBoxNumber; }
    std::uint32_t getBoxNumber() const { return _readings->boxNumber; }
    const std::string& getSerialNumber() const { return _readings->serialNumber; }
    const std::string& getManufacturer() const { return _readings->manufacturer; }
    const std::string& getModel() const { return _readings->model; }
    const std::string& getFWVersion() const { return _readings->fwVersion; }
    const PhysicalPaths& getPaths() const { return _readings->paths; }
    EnclosureStatus getOverallStatus() const { return _readings->overallStatus; }
    FanStatus getFanStatus() const { return _readings->fanStatus; }
    PowerSupplyStatus getPowerSupplyStatus() const { return _readings->powerSupplyStatus; }
    TempSensorStatus getTempSensorStatus() const { return _readings->tempSensorStatus; }
    BackplaneSpeed getBackplaneSpeed() const { return _readings->backplaneSpeed; }
    std::uint32_t getDriveBays() const { return _readings->driveBays; }
    DuplexLocation getDuplexLocation() const { return _readings->duplexLocation; }

    /// Compares with the counterpart in `last` and sets `index` to its position. Paths are the current ones of both.
    ChangeMask<EnclosureChange> compare(const EnclosureList& last, unsigned& index) const;
    /// Whether all readings are the same, also those that have no change bit.
    bool operator==(const VorplexArrayEnclosure& other) const { return *_readings == *other._readings; }

    static const char* OverallStatusToStr(EnclosureStatus status);
    static const char* FanStatusToStr(FanStatus status);
    static const char* PowerSupplyStatusToStr(PowerSupplyStatus status);
    static const char* TempSensorStatusToStr(TempSensorStatus status);

private:
    std::shared_ptr<const EnclosureReadings> _readings;
};

/// The enclosure's position, or -1.
int findEnclosureInVector(std::uint32_t enclosureBoxNumber, const EnclosureList& enclosures);
EnclosureList findNewVXEnclosures(const EnclosureList& last, const EnclosureList& fresh);
EnclosureList findRemovedVXEnclosures(const EnclosureList& last, const EnclosureList& fresh);
