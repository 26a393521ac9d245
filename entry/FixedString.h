// A string literal as a template argument.
#pragma once

#include <cstddef>

namespace VKR {

template <std::size_t Size>
struct FixedString {
    constexpr FixedString(const char (&literal)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) {
            text[i] = literal[i];
        }
    }

    char text[Size]{};
};

} // namespace VKR
