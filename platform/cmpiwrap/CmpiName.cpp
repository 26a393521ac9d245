#include "CmpiName.h"

#include <algorithm>

namespace CmpiWrap {
namespace {

// Not std::tolower: the locale is the object manager's.
constexpr unsigned char lower(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

} // namespace

std::size_t CmpiName::hash() const {
    std::size_t sum = 0;
    for (const char c : _text) {
        sum = sum * 31 + lower(c);
    }
    return sum;
}

bool CmpiName::sameLetters(const CmpiName& other) const {
    return std::ranges::equal(_text, other._text, [](char a, char b) { return lower(a) == lower(b); });
}

} // namespace CmpiWrap
