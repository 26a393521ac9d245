// The texts and paths that name storage elements. Instances and alerts both take theirs from here, so that they agree.
#pragma once

#include "CmpiTypes.h"
#include "VorplexArrayController.h"

#include <string>
#include <string_view>

namespace VKR {

inline constexpr const char* kArraySystemClassName = "VKR_VXArraySystem";
inline constexpr const char* kArrayControllerClassName = "VKR_VXArrayController";
inline constexpr const char* kDiskDriveClassName = "VKR_VXDiskDrive";
inline constexpr const char* kEnclosureProcessorClassName = "VKR_VXStorageEnclosureProcessor";
inline constexpr const char* kStorageEnclosureClassName = "VKR_VXStorageEnclosure";
inline constexpr const char* kStorageVolumeClassName = "VKR_VXStorageVolume";

/// The text without any white space, also inside.
std::string stripWhitespace(std::string_view text);
/// Some firmware gives a placeholder where it has no serial number.
bool isPlaceholderSerial(std::string_view serialNumber);

/// The controller's location; BMC_physloc_NULL when it cannot be read.
physloc_t readPhysloc(const VorplexArrayControllerData& data);
bool isNullPhysloc(const physloc_t& location);

/// The serial number as read or, without one, getControllerUniqueId.
std::string getControllerId(const VorplexArrayControllerData& data, int controllerNumber);
/// From the location: "PCISLOT-3", "EMBEDDED-1", "EXTERNAL-2" or "UNKNOWN-2".
std::string getControllerUniqueId(const VorplexArrayControllerData& data, int controllerNumber);
/// "Vorplex Array in Slot 3". This caption says "External" where that applies; getControllerCaption does not.
std::string getControllerHWLocationStr(const VorplexArrayControllerData& data);
std::string getControllerCaption(const VorplexArrayControllerData& data);

/// Controller number and enclosure box number: "2-1".
std::string getEnclosureKey(int controllerNumber, std::uint32_t enclosureBoxNumber);

/// Model and serial number without white space: "QK600SAS-9XF01".
std::string getDriveSerialKey(const VorplexArrayPhysicalDisk& disk);
/// Enclosure box number and bay: "1:3".
std::string getDriveBayKey(const VorplexArrayPhysicalDisk& disk);
/// Controller number, enclosure box number and bay: "2-1:3".
std::string getDrivePositionKey(int controllerNumber, const VorplexArrayPhysicalDisk& disk);
/// The serial key or, for a drive without a serial number, the position key.
std::string getDriveKey(int controllerNumber, const VorplexArrayPhysicalDisk& disk);

/// "Logical Volume 1 (RAID 5)"
std::string getLogicalDriveCaption(const VorplexArrayLogicalDisk& logicalDisk);

/// The path of a volume, drive or extent in an array system.
CmpiObjectPath makeStorageDevicePath(const char* className, std::string_view controllerId, std::string_view deviceId);

CmpiObjectPath makeArrayControllerPath(const VorplexArrayControllerData& data, int controllerNumber);
CmpiObjectPath makeStorageVolumePath(const VorplexArrayControllerData& data, int controllerNumber,
                                     const VorplexArrayLogicalDisk& logicalDisk);
CmpiObjectPath makeDiskDrivePath(const VorplexArrayControllerData& data, int controllerNumber,
                                 const VorplexArrayPhysicalDisk& disk);
CmpiObjectPath makeStorageEnclosurePath(int controllerNumber, const VorplexArrayEnclosure& enclosure);
CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber, const VorplexArrayEnclosure& enclosure);

} // namespace VKR
