// CIM names: of namespaces, classes, properties and methods. Their letter case does not count.
#pragma once

#include <string>
#include <string_view>

namespace VkrHost {

bool sameName(std::string_view left, std::string_view right) noexcept;

/// The one spelling of a name under which it can be looked up.
std::string foldedName(std::string_view name);

/// Letters, digits and underscores, the first not a digit.
bool isIdentifier(std::string_view text) noexcept;

} // namespace VkrHost
