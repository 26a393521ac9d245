// The values of a command: NAME:TYPE=VALUE and comma-separated lists.
#pragma once

#include "PathText.h"

#include <string>
#include <string_view>
#include <vector>

namespace VkrHost {

/// An array's VALUE is a list; "null" is the null of every type but string. Throws SyntaxError.
NamedValue parseTypedValue(std::string_view text, const IsAssociation& isAssociation);

/// Splits at commas; "\," is a comma and "\\" a backslash. The empty text is the empty list.
std::vector<std::string> splitList(std::string_view text);

} // namespace VkrHost
