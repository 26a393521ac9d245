// Splits a line into words as a POSIX shell would: blanks, both kinds of quote, backslashes and comments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VkrHost {

/// Nothing is expanded. Throws SyntaxError for a line that stops inside a quote or after a backslash.
std::vector<std::string> splitWords(std::string_view line);

} // namespace VkrHost
