/*
 * Turns NAME:TYPE=VALUE into a named value of that type. parseTypedValue() cuts the text and looks
 * the type up; parseValue() then picks the reader for the type and calls itself for each element
 * of an array. Whatever cannot be read ends in a SyntaxError, and one from the value gets the name
 * put in front, so that the user can tell which argument is meant.
 */
#include "TypedValues.h"

#include "CimError.h"
#include "CimNames.h"

#include <charconv>
#include <cmath>

namespace VkrHost {
namespace {

/// Reads the text as the narrow type, which checks its range, and holds it as the wide one.
template <class Narrow, class Wide>
Value number(std::string_view text, CMPIType type) {
    Narrow parsed{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), parsed);
    // For a uint8, 300 ends here, while -1 is refused below, since from_chars() knows no minus
    // sign for unsigned types.
    if (error == std::errc::result_out_of_range) {
        throw SyntaxError(std::string(text) + " is out of the range of a " + typeName(type));
    }
    // Text left over, as in 12x, is refused, and so are "inf" and "nan", which from_chars()
    // accepts for reals.
    if (error != std::errc() || end != text.end() || !std::isfinite(parsed)) {
        throw SyntaxError("'" + std::string(text) + "' is not a " + typeName(type));
    }
    // The braces let only widening conversions compile, so a wrong pair in the table below cannot
    // lose digits unnoticed.
    return {type, Wide{parsed}};
}

// A char16 is given as its number, not as a character.
constexpr std::pair<CMPIType, Value (*)(std::string_view, CMPIType)> kNumberParsers[] = {
    {CMPI_uint8, number<CMPIUint8, std::uint64_t>},   {CMPI_sint8, number<CMPISint8, std::int64_t>},
    {CMPI_uint16, number<CMPIUint16, std::uint64_t>}, {CMPI_sint16, number<CMPISint16, std::int64_t>},
    {CMPI_uint32, number<CMPIUint32, std::uint64_t>}, {CMPI_sint32, number<CMPISint32, std::int64_t>},
    {CMPI_uint64, number<CMPIUint64, std::uint64_t>}, {CMPI_sint64, number<CMPISint64, std::int64_t>},
    {CMPI_real32, number<CMPIReal32, double>},        {CMPI_real64, number<CMPIReal64, double>},
    {CMPI_char16, number<CMPIChar16, std::uint64_t>},
};

Value boolean(std::string_view text) {
    if (!sameName(text, "true") && !sameName(text, "false")) {
        throw SyntaxError("'" + std::string(text) + "' is neither true nor false");
    }
    return {CMPI_boolean, sameName(text, "true")};
}

Value parseValue(std::string_view text, CMPIType type, const IsAssociation& isAssociation) {
    // For an array the element type decides: "null" makes a uint8 array null as a whole, but gives
    // a string array the one element "null".
    if (elementOf(type) != CMPI_string && sameName(text, "null")) {
        return {type};
    }
    if (isArray(type)) {
        Value::Array elements;
        for (const std::string& element : splitList(text)) {
            elements.push_back(parseValue(element, elementOf(type), isAssociation));
        }
        return {type, std::move(elements)};
    }
    for (const auto& [numberType, parse] : kNumberParsers) {
        if (numberType == type) {
            return parse(text, type);
        }
    }
    switch (type) {
    case CMPI_boolean:
        return boolean(text);
    case CMPI_dateTime:
        return {type, DateTime(text)};
    case CMPI_ref:
        return Value::reference(parsePath(text, isAssociation));
    default:
        return Value::string(std::string(text));
    }
}

} // namespace

NamedValue parseTypedValue(std::string_view text, const IsAssociation& isAssociation) {
    const std::size_t colon = text.find(':');
    // Only the first equals sign separates, so the value may contain more of them.
    const std::size_t equals = text.find('=');
    const std::string name(text.substr(0, colon));
    // A missing colon is npos, the greatest size, and so fails the same test as a colon that
    // belongs to the value, as in A=b:c.
    if (equals == std::string_view::npos || colon > equals || !isIdentifier(name)) {
        throw SyntaxError("'" + std::string(text) + "' is not of the form NAME:TYPE=VALUE");
    }
    // In Size:uint32=7 the colon is at 4 and the equals sign at 11, so this takes 6 characters
    // from 5 on.
    const std::string_view typeText = text.substr(colon + 1, equals - colon - 1);
    const std::optional<CMPIType> type = typeNamed(typeText);
    if (!type) {
        throw SyntaxError(name + ": there is no type '" + std::string(typeText) + "'");
    }
    try {
        return {name, parseValue(text.substr(equals + 1), *type, isAssociation)};
    } catch (const SyntaxError& error) {
        throw SyntaxError(name + ": " + error.what());
    }
}

std::vector<std::string> splitList(std::string_view text) {
    // Text that is not empty has one item more than it has separating commas, so "a," gives "a"
    // and an empty item.
    std::vector<std::string> items(text.empty() ? 0 : 1);
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text.front() == ',') {
            items.emplace_back();
            continue;
        }
        // Drops the backslash, and the character after it is added below without being taken for a
        // separator. Before other characters a backslash stays.
        if (text.starts_with("\\,") || text.starts_with("\\\\")) {
            text.remove_prefix(1);
        }
        items.back() += text.front();
    }
    return items;
}

} // namespace VkrHost
