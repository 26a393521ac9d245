#include "PoolInstance.h"

#include "Identity.h"
#include "Properties.h"

namespace VKR {
namespace {

using Disk = VorplexArrayPhysicalDisk;

std::uint64_t sumBytes(const PhysicalDiskList& disks, std::uint64_t (Disk::*blocks)() const) {
    std::uint64_t bytes = 0;
    for (const Disk& disk : disks) {
        bytes += (disk.*blocks)() * disk.getBlockSize();
    }
    return bytes;
}

} // namespace

std::uint64_t PoolInstance::getConsumedSpace() const {
    const PhysicalDiskList& disks = getController().getLastAllPhysicalDisks();
    return sumBytes(disks, &Disk::getTotalBlocks) - sumBytes(disks, &Disk::getRemainingBlocks);
}

CmpiInstance PoolInstance::makePoolInstance(const std::string& title, const std::string& poolIdSuffix) const {
    CmpiInstance instance = makeInstance();
    addKeyProperties(instance);
    instance.addProperty("ElementName", getControllerHWLocationStr(lastData()) + ": " + title);
    if (const std::optional<std::string> serialNumber = tryRead(lastData(), &Data::getControllerSerialNumber)) {
        instance.addProperty("PoolID", *serialNumber + poolIdSuffix);
    }
    instance.addProperty("TotalManagedSpace",
                         sumBytes(getController().getLastAllPhysicalDisks(), &Disk::getTotalBlocks));
    // Free space is read fresh: it does not wait for the next worker pass.
    instance.addProperty("RemainingManagedSpace",
                         sumBytes(getController().getAllPhysicalDisks(), &Disk::getRemainingBlocks));
    return instance;
}

} // namespace VKR
