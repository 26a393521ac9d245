#include "WireText.h"

#include <algorithm>
#include <array>
#include <bit>

namespace CmpiWrap {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

/// The bytes of the first character, or 0 when it is malformed or not allowed in XML.
std::size_t safeCharacterLength(std::string_view text) {
    if (isAscii(text.front())) {
        return text.front() >= ' ' || isBlank(text.front()) ? 1 : 0;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        return 0;
    }
    unsigned code = lead & (0x7FU >> length);
    for (const char c : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::countl_one(byte) != 1) {
            return 0;
        }
        code = code << 6U | (byte & 0x3FU);
    }
    constexpr std::array<unsigned, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool allowed = code < 0xD800 || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    return allowed && code >= kLowestOfLength.at(length) ? length : 0;
}

} // namespace

bool isWireSafe(std::string_view text) {
    // Every text that is sent comes through here, and nearly all are plain.
    if (std::ranges::all_of(text, [](char c) { return isAscii(c) && c >= ' '; })) {
        return true;
    }
    while (!text.empty()) {
        const std::size_t length = safeCharacterLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string toWireText(std::string_view text) {
    std::string safe;
    while (!text.empty()) {
        const std::size_t length = safeCharacterLength(text);
        safe += length > 0 ? text.substr(0, length) : kReplacementCharacter;
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return safe;
}

bool textIsReturnedAs(std::string_view sent, std::string_view returned) {
    const std::string wire = toWireText(sent);
    std::string_view rest = wire;
    if (rest == returned) {
        return true;
    }
    while (!rest.empty() && isBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    return rest.starts_with(returned) &&
           std::ranges::all_of(rest.substr(returned.size()), [](char c) { return isBlank(c) || !isAscii(c); });
}

} // namespace CmpiWrap
