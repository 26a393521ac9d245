// Object paths as text: [NAMESPACE:]Class[.Key="value",...], with \" and \\ inside the quotes.
#pragma once

#include "CimTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace VkrHost {

inline constexpr std::string_view kDefaultNameSpace = "root/qnv";

/// Says whether a class's keys are references. The text cannot: "QNV:VKR_MPCollection" would pass for a path.
using IsAssociation = std::function<bool(std::string_view className)>;

/// Keys are strings, or references in an association. Throws SyntaxError.
ObjectPath parsePath(std::string_view text, const IsAssociation& isAssociation);

/// Leaves the host out.
std::string toText(const ObjectPath& path);

/// A scalar as it stands between a key's quotes, before escaping; empty for a null.
std::string toText(const Value& value);

} // namespace VkrHost
