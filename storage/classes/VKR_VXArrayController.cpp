#include "VKR_VXArrayController.h"

#include "ComponentProperties.h"
#include "Properties.h"

namespace VKR {

CmpiObjectPath VKR_VXArrayController::getPath() const {
    return makeArrayControllerPath(lastData(), getControllerNumber());
}

CmpiInstance VKR_VXArrayController::getInstance() const {
    const Data& data = lastData();
    const std::string caption = getControllerCaption(data);
    CmpiInstance instance = makeInstance();
    addSystemIdentity(instance, caption, caption);
    addComponentStatus(instance, controllerStatus(data), "Array controller");
    addFixedStateProperties(instance);
    instance.addProperty("Dedicated", makeCmpiArray({Dedicated::NotDedicated}));
    addIfRead(instance, "RDGSupported", data, &Data::getRDGSupportedType);
    addIfRead(instance, "RebuildPriority", data, &Data::getRebuildPriority);
    addIfRead<std::uint16_t>(instance, "BatteryStatus", data, &Data::getBatteryStatus);
    addIfRead(instance, "CacheBoardPresent", data, &Data::getCacheBoardPresent);
    addIfRead(instance, "CacheHasBattery", data, &Data::getCacheHasBattery);
    addIfRead(instance, "CacheParityReadErrors", data, &Data::getCacheParityReadErrors);
    addIfRead(instance, "CacheParityWriteErrors", data, &Data::getCacheParityWriteErrors);
    addIfRead(instance, "CacheReadPercent", data, &Data::getCacheReadPercent);
    addIfRead(instance, "CacheWritePercent", data, &Data::getCacheWritePercent);
    addIfRead(instance, "CacheSerialNumber", data, &Data::getCacheSerialNumber);
    addIfRead(instance, "CacheSizeTotal", data, &Data::getCacheSizeInBytes);
    addIfRead(instance, "ExpandPriority", data, &Data::getExpandPriority);
    addIfRead(instance, "NumberOfPorts", data, &Data::getNumberOfSASPorts);
    addIfRead(instance, "NumberOfInternalPorts", data, &Data::getNumberOfSASInternalPorts);
    addIfRead(instance, "NumberOfExternalPorts", data, &Data::getNumberOfSASExternalPorts);
    addIfRead(instance, "AcceleratorBackupPowerSource", data, &Data::getCacheBackupPowerSource);
    addIfRead<std::uint16_t>(instance, "CacheStatus", data, &Data::getCacheStatus);
    addIfRead(instance, "CacheState", data, &Data::getCacheState);
    addIfRead<std::uint16_t>(instance, "ControllerStatus", data, &Data::getControllerStatus);
    return instance;
}

} // namespace VKR
