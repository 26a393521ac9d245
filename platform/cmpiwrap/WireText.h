// Texts on their way through an object manager, which speaks XML to its clients.
#pragma once

#include <string>
#include <string_view>

namespace CmpiWrap {

/// Whether the text is UTF-8 and holds only characters that XML allows.
bool isWireSafe(std::string_view text);

/// The text with U+FFFD for each byte that is not. One such byte from a drive would otherwise fail the whole answer.
std::string toWireText(std::string_view text);

/// Whether a text that we sent can come back as `returned`: object managers trim outer blanks from what a client
/// sends, and some also trailing bytes outside ASCII.
bool textIsReturnedAs(std::string_view sent, std::string_view returned);

} // namespace CmpiWrap
