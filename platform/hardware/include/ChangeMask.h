// The result of comparing a fresh storage record with its last counterpart.
#pragma once

#include <cstdint>

/// A set of the bits that the enumeration `Change` names.
template <class Change>
class ChangeMask {
public:
    constexpr void set(Change bit) { _bits |= static_cast<std::uint32_t>(bit); }
    constexpr void setIf(bool changed, Change bit) {
        if (changed) {
            set(bit);
        }
    }

    constexpr bool has(Change bit) const { return (_bits & static_cast<std::uint32_t>(bit)) != 0; }
    constexpr std::uint32_t bits() const { return _bits; }

    /// Whether anything changed. An element that has no counterpart is new, not changed.
    constexpr bool isChange() const {
        if constexpr (requires { Change::NoCounterpart; }) {
            return _bits != 0 && !has(Change::NoCounterpart);
        } else {
            return _bits != 0;
        }
    }

private:
    std::uint32_t _bits = 0;
};
