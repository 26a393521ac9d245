// The rules that many classes' properties follow, each as one call, so that a getInstance reads like a table.
#pragma once

#include "CmpiTypes.h"
#include "OperationalStatus.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace VKR {

/// A data-access getter: it returns 0 when it has written a value.
template <class Record, class T>
using StatusGetter = int (Record::*)(T&) const;

/// The getter's value, or nothing when it fails.
template <class Record, class T>
std::optional<T> tryRead(const Record& record, StatusGetter<Record, T> getter) {
    T value{};
    return (record.*getter)(value) == 0 ? std::optional<T>(std::move(value)) : std::nullopt;
}

/// The getter's value, or the fallback (0, false or empty unless given) when it fails.
template <class Record, class T>
T readOr(const Record& record, StatusGetter<Record, T> getter, std::type_identity_t<T> fallback = {}) {
    return tryRead(record, getter).value_or(std::move(fallback));
}

/// Adds the property only when the getter succeeds. It has the getter's type, or As when that is given.
template <class As = void, class Record, class T>
void addIfRead(CmpiInstance& instance, const char* name, const Record& record, StatusGetter<Record, T> getter) {
    using Published = std::conditional_t<std::is_void_v<As>, T, As>;
    if (std::optional<T> value = tryRead(record, getter)) {
        instance.addProperty(name, static_cast<Published>(std::move(*value)));
    }
}

/// A number or an enumeration's raw value as CIM's uint16: its low 16 bits.
template <class T>
constexpr std::uint16_t asUint16(T value) {
    return static_cast<std::uint16_t>(value);
}

/// An enumeration's raw value, for a log line's %d.
template <class T>
requires std::is_enum_v<T>
constexpr int asInt(T value) {
    return static_cast<int>(value);
}

enum class EnabledState : std::uint16_t { Enabled = 2, NotApplicable = 5 };
enum class RequestedState : std::uint16_t { Unknown = 0, NotApplicable = 12 };
enum class ResetCapability : std::uint16_t { Disabled = 3, Enabled = 4 };
enum class Dedicated : std::uint16_t { NotDedicated = 0, Other = 2, Storage = 3, Management = 14, BlockServer = 15 };
enum class RemovalConditions : std::uint16_t { NotApplicable = 2, WhenOff = 3, WhenOnOrOff = 4 };
enum class Classification : std::uint16_t { Instrumentation = 5, Firmware = 10, BIOS = 11 };
enum class ElementSoftwareStatus : std::uint16_t { Current = 2, FallBack = 4, Installed = 6 };
enum class UpgradeCondition : std::uint16_t { OwnerUpgradeable = 3 };

void addIfNotEmpty(CmpiInstance& instance, const char* name, std::string_view text);

/// Adds a key of the instance's path as a property.
void addKeyProperty(CmpiInstance& instance, const char* name);
/// Adds all of them, in the path's order.
void addKeyProperties(CmpiInstance& instance);

/// EnabledDefault, EnabledState and RequestedState, for an element that cannot be switched.
void addFixedStateProperties(CmpiInstance& instance);

/// HealthState, OperationalStatus and StatusDescriptions, for one status and the health that follows from it.
void addStatusProperties(CmpiInstance& instance, operationalStatus status, std::string_view description);

/// VersionString, then MajorVersion and MinorVersion as far as the text has them.
void addVersionProperties(CmpiInstance& instance, std::string_view version);

} // namespace VKR
