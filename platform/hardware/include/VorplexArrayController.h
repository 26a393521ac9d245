// One storage controller: its fresh data, its change counters, and the last snapshot that its caller keeps in it.
#pragma once

#include "VorplexArrayControllerData.h"
#include "VorplexArrayEnclosure.h"
#include "VorplexArrayLogicalDisk.h"
#include "VorplexArrayPhysicalDisk.h"

#include <cstdint>

/// The virtual operations are thread-safe. Each read of fresh data or of a counter looks at the hardware anew, so a
/// series of reads that must agree is made under InternalVorplexArrayControllerMRA::holdReadings.
///
/// The last snapshot and the consumed counts are the caller's to set and to guard. A reference to the snapshot shows
/// the new contents after a setter: copy it (which is cheap) to keep the old ones.
class VorplexArrayController {
public:
    VorplexArrayController() = default;
    VorplexArrayController(const VorplexArrayController&) = delete;
    VorplexArrayController& operator=(const VorplexArrayController&) = delete;
    virtual ~VorplexArrayController() = default;

    virtual VorplexArrayControllerData getVXData() const = 0;
    virtual EnclosureList getAllEnclosures() const = 0;
    virtual PhysicalDiskList getAllPhysicalDisks() const = 0;
    virtual LogicalDiskList getAllLogicalDisks() const = 0;
    /// As of the latest read of fresh data or of a counter.
    virtual bool getSupportsTrellCarrierAuthentication() const = 0;

    /// Moves when a reading of the controller itself changed.
    virtual int getControllerDataCount() const = 0;
    /// Moves when anything in the enclosures, drives or logical drives changed.
    virtual int getDiskVectorCount() const = 0;
    /// Moves when the set or order of the drives or logical drives, or the members of a logical drive, changed.
    virtual int getPossibleSignificantDiskVectorChangeCount() const = 0;

    /// Lights the drives for `duration` tenths of a second; negative = failed.
    virtual int identifyAllPhysicalDisks(std::uint32_t duration) = 0;
    virtual int identifyPhysicalDisks(const PhysicalDiskList& disks, std::uint32_t duration) = 0;

    const VorplexArrayControllerData& getLastVXData() const { return _lastData; }
    const EnclosureList& getLastAllEnclosures() const { return _lastEnclosures; }
    const PhysicalDiskList& getLastAllPhysicalDisks() const { return _lastPhysicalDisks; }
    const LogicalDiskList& getLastLogicalDisks() const { return _lastLogicalDisks; }

    void setLastVXData(const VorplexArrayControllerData& data) { _lastData = data; }
    void setLastAllEnclosures(const EnclosureList& enclosures) { _lastEnclosures = enclosures; }
    void setLastAllPhysicalDisks(const PhysicalDiskList& disks) { _lastPhysicalDisks = disks; }
    void setLastLogicalDisks(const LogicalDiskList& logicalDisks) { _lastLogicalDisks = logicalDisks; }

    int getConsumedControllerDataCount() const { return _consumedDataCount; }
    int getConsumedDiskVectorCount() const { return _consumedDiskVectorCount; }
    int getConsumedPossibleSignificantDiskVectorChangeCount() const { return _consumedSignificantCount; }

    void setConsumedControllerDataCount(int count) { _consumedDataCount = count; }
    void setConsumedDiskVectorCount(int count) { _consumedDiskVectorCount = count; }
    void setConsumedPossibleSignificantDiskVectorChangeCount(int count) { _consumedSignificantCount = count; }

private:
    VorplexArrayControllerData _lastData;
    EnclosureList _lastEnclosures;
    PhysicalDiskList _lastPhysicalDisks;
    LogicalDiskList _lastLogicalDisks;
    int _consumedDataCount = 0;
    int _consumedDiskVectorCount = 0;
    int _consumedSignificantCount = 0;
};
