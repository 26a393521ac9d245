// What every provider needs to know of its surroundings: broker, host, computer system, switches and versions.
#pragma once

#include "CmpiTypes.h"
#include "Logger.h"
#include "OperationalStatus.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace VKR {

/// The namespace of all classes but the storage views.
inline constexpr const char* kNameSpace = "root/qnv";
inline constexpr const char* kComputerSystemClassName = "VKR_ComputerSystem";

struct PathKey {
    const char* name;
    std::string_view value;
};

namespace VKRUtil {

/// Each plug-in has its own.
void setBroker(const CmpiBroker& broker);
CmpiBroker getBroker();

/// Read anew on each call.
std::string getHostName();
/// A path on this host, with its keys in the order given.
CmpiObjectPath makePath(CmpiName nameSpace, CmpiName className, std::initializer_list<PathKey> keys = {});
/// Where the associations of all three providers end.
CmpiObjectPath getComputerSystemPath();

bool PerfmonEnabled();
bool HeartBeatIndicationsEnabled();
bool TestIndicationsEnabled();

/// Leaves the instance's class and first GroupOperationalStatus on the status board, whence the base server takes it
/// for the computer system, and logs a failure. No call goes into the object manager, which may be stopping.
void postStatus(const Logger& logger, const CmpiContext& context, const CmpiInstance& instance);

HealthState opstatusToHealthState(operationalStatus status);

/// A version is two or more decimal numbers joined by dots.
bool validateVersion(std::string_view version);
// Each fails, leaving `number` alone, when its number is missing or above 65535.
bool stringVersionToMajor(std::string_view version, std::uint16_t& number);
bool stringVersionToMinor(std::string_view version, std::uint16_t& number);
bool stringVersionToRevision(std::string_view version, std::uint16_t& number);

} // namespace VKRUtil
} // namespace VKR
