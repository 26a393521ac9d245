// The calling conventions that all data-access libraries share.
//
// A getter of the form `int getX(T& out)` returns kMRAOk with a value, and otherwise leaves `out` untouched.
// Every enumeration can also hold the numbers that have no name.
// A factory returns null when its hardware is absent or cannot be read, and logs why it cannot.
#pragma once

#include <optional>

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
