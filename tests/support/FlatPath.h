// Paths for tests that know no classes: every key is text, and a reference is read by parsing its text again.
#pragma once

#include "PathText.h"

namespace VkrTest {

inline VkrHost::ObjectPath flatPath(std::string_view text) {
    return VkrHost::parsePath(text, [](std::string_view) { return false; });
}

} // namespace VkrTest
