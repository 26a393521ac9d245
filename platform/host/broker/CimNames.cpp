#include "CimNames.h"

#include <algorithm>

namespace VkrHost {
namespace {

constexpr char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool startsIdentifier(char c) {
    return c == '_' || (folded(c) >= 'a' && folded(c) <= 'z');
}

} // namespace

bool sameName(std::string_view left, std::string_view right) noexcept {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) { return folded(a) == folded(b); });
}

std::string foldedName(std::string_view name) {
    std::string result(name);
    std::ranges::transform(result, result.begin(), folded);
    return result;
}

bool isIdentifier(std::string_view text) noexcept {
    return !text.empty() && startsIdentifier(text.front()) &&
           std::ranges::all_of(text, [](char c) { return startsIdentifier(c) || (c >= '0' && c <= '9'); });
}

} // namespace VkrHost
