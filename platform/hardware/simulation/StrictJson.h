// A JSON parse that refuses what the library's own would let pass or quote.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace VKR::Simulation {

/// Throws BadFile for a syntax error, a name that an object has twice, or nesting deeper than any machine needs.
nlohmann::json parseStrictJson(std::string_view text);

/// A name from the file, made safe to print.
std::string printableName(std::string_view name);

} // namespace VKR::Simulation
