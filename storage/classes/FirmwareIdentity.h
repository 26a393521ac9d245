// The properties that the firmware identities of controllers, enclosures, drives and drive carriers share.
#pragma once

#include "CmpiTypes.h"

#include <string>
#include <string_view>

namespace VKR {

// The software categories.
inline constexpr const char* kStorageController = "Storage Controller";
inline constexpr const char* kStorageDevice = "Storage Device";

/// Caption, Name and Description, all the same.
void addIdentityText(CmpiInstance& instance, std::string_view text);
/// Classifications, which is "firmware", and ClassificationDescriptions.
void addFirmwareClassification(CmpiInstance& instance, std::string_view description);
/// OperationalStatus, StatusDescriptions and HealthState: firmware is always OK.
void addFirmwareStatus(CmpiInstance& instance, std::string_view description);
/// IdentityInfoType and IdentityInfoValue.
void addIdentityInfo(CmpiInstance& instance, const std::string& model, const char* category);
/// ElementName and TargetTypes, which are the model, then the identity information.
void addModelProperties(CmpiInstance& instance, const std::string& model, const char* category);

} // namespace VKR
