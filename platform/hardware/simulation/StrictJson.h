// A JSON parse that refuses what the library's own would let pass or quote.
#pragma once

#include <nlohmann/json.hpp>

#include <span>
#include <string_view>
#include <utility>

namespace VKR::Simulation {

/// What one document may hold, so that a file named by mistake costs little before it is refused.
struct JsonLimits {
    /// The most elements of a list, by its place: "Controllers[].PhysicalDisks". Any other list has no limit but
    /// values.
    std::span<const std::pair<std::string_view, std::size_t>> lists;
    /// Each number, text, true, false, null, list and object counts one.
    std::size_t values;
    /// Of a text, a name or a number, as written.
    std::size_t tokenBytes;
};

/// Throws BadFile for a syntax error, a name that an object has twice, nesting deeper than any machine needs, or a
/// document beyond its limits. Each limit is checked as the parse reaches it.
nlohmann::json parseStrictJson(std::string_view text, const JsonLimits& limits);

/// A name from the file, made safe to print.
std::string printableName(std::string_view name);

} // namespace VKR::Simulation
