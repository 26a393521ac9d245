// A CIM datetime: a point in time or an interval.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VkrHost {

class DateTime {
public:
    /// Takes "20231114221320.123456+000" or "00000001010101.000005:000"; throws SyntaxError for anything else.
    explicit DateTime(std::string_view text);
    /// Throws CimError when the text has no room for so large a number.
    DateTime(std::uint64_t microseconds, bool isInterval);

    const std::string& text() const { return _text; }
    bool isInterval() const;
    /// Since 1970 UTC, or of the interval. Throws CimError for an earlier time.
    std::uint64_t microseconds() const;

private:
    std::string _text;
};

} // namespace VkrHost
