// The calling conventions that all data-access libraries share.
//
// A getter of the form `int getX(T& out)` returns kMRAOk with a value, and otherwise leaves `out` untouched.
// Every enumeration can also hold the numbers that have no name.
// A factory returns null when its hardware is absent or cannot be read, and logs why it cannot.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

inline constexpr int kMRAOk = 0;
inline constexpr int kMRAFailed = 1;
/// A walk has passed its last record.
inline constexpr int kMRAEndOfData = 2;

template <class T>
int deliverReading(const std::optional<T>& reading, T& out) {
    if (!reading) {
        return kMRAFailed;
    }
    out = *reading;
    return kMRAOk;
}

template <class Enum>
concept MRAEnumeration = std::is_enum_v<Enum>;

/// The number of an enumeration's value, for log lines and traps.
constexpr int toInt(MRAEnumeration auto value) {
    return static_cast<int>(value);
}

/// Its low 16 bits, which is how a raw value is published.
constexpr std::uint16_t toUint16(MRAEnumeration auto value) {
    return static_cast<std::uint16_t>(value);
}
