// The paths by which alerts name the elements of one controller.
#pragma once

#include "VorplexArrayController.h"

#include <string>

namespace VKR {

/// Whoever gets an alert will ask for its element, so these are the paths that the instances have once the pass is
/// over. They do not always follow from the records that the alert is about.
class ElementNames {
public:
    explicit ElementNames(int controllerNumber) : _controllerNumber(controllerNumber) {}

    int controllerNumber() const { return _controllerNumber; }

    std::string controller() const;
    std::string enclosure(const VorplexArrayEnclosure& enclosure) const;
    std::string enclosureProcessor(const VorplexArrayEnclosure& enclosure) const;
    std::string volume(const VorplexArrayLogicalDisk& logicalDisk) const;
    /// Takes the drive's record in the last snapshot.
    std::string drive(const VorplexArrayPhysicalDisk& disk) const;

    /// The keys follow the controller's serial number or location: give the data that the pass is going to store.
    void followController(const VorplexArrayControllerData& data) { _controllerData = data; }
    /// A drive's key keeps the model that the drive came with. Call this whenever the last drives are replaced.
    void followDrives(const PhysicalDiskList& previous, const PhysicalDiskList& current);

private:
    const VorplexArrayPhysicalDisk& originalOf(const VorplexArrayPhysicalDisk& disk) const;

    int _controllerNumber;
    VorplexArrayControllerData _controllerData;
    /// The first records of the drives whose model has changed.
    PhysicalDiskList _originals;
};

} // namespace VKR
