/*
 * Builds the paths from the controller's number and the record at hand, and for some elements from
 * the stored controller data too. For drives, followDrives() remembers early records and drive()
 * reads them back through originalOf().
 */
#include "ElementNames.h"

#include "Identity.h"

#include <utility>
#include <vector>

namespace VKR {

std::string ElementNames::controller() const {
    return makeArrayControllerPath(_controllerData, _controllerNumber).str();
}

std::string ElementNames::enclosure(const VorplexArrayEnclosure& enclosure) const {
    return makeStorageEnclosurePath(_controllerNumber, enclosure).str();
}

std::string ElementNames::enclosureProcessor(const VorplexArrayEnclosure& enclosure) const {
    return makeEnclosureProcessorPath(_controllerNumber, enclosure).str();
}

std::string ElementNames::volume(const VorplexArrayLogicalDisk& logicalDisk) const {
    return makeStorageVolumePath(_controllerData, _controllerNumber, logicalDisk).str();
}

std::string ElementNames::drive(const VorplexArrayPhysicalDisk& disk) const {
    return makeDiskDrivePath(_controllerData, _controllerNumber, originalOf(disk)).str();
}

void ElementNames::followDrives(const PhysicalDiskList& previous, const PhysicalDiskList& current) {
    std::vector<VorplexArrayPhysicalDisk> originals;
    for (const VorplexArrayPhysicalDisk& disk : previous) {
        // An original is kept until its drive goes, so that it still holds when the worker takes a pass back.
        const VorplexArrayPhysicalDisk* now = current.find(disk.identity());
        // With models A, then B, then C, the first call stores the A record. The second finds the
        // drive in _originals and keeps A, not B. A drive absent from `current` is dropped.
        if (now != nullptr && (now->getModel() != disk.getModel() || _originals.find(disk.identity()) != nullptr)) {
            originals.push_back(originalOf(disk));
        }
    }
    // Assigned only after the loop, because originalOf() still reads the old list there.
    _originals = PhysicalDiskList(std::move(originals));
}

const VorplexArrayPhysicalDisk& ElementNames::originalOf(const VorplexArrayPhysicalDisk& disk) const {
    const VorplexArrayPhysicalDisk* original = _originals.find(disk.identity());
    return original ? *original : disk;
}

} // namespace VKR
