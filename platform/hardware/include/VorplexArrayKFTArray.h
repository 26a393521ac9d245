// A group of a controller's drives, from which logical drives are made.
#pragma once

#include "VorplexArrayPhysicalDisk.h"

#include <string>
#include <utility>

class VorplexArrayKFTArray {
public:
    const std::string& getArrayID() const { return _arrayId; }
    void setArrayID(std::string id) { _arrayId = std::move(id); }

    void setLastDataDisks(const PhysicalDiskList& disks) { _lastDataDisks = disks; }
    void setLastSpareDisks(const PhysicalDiskList& disks) { _lastSpareDisks = disks; }

private:
    std::string _arrayId;
    PhysicalDiskList _lastDataDisks;
    PhysicalDiskList _lastSpareDisks;
};
