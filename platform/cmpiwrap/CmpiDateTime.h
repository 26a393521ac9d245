// A CIM datetime: a point in time or an interval.
#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace CmpiWrap {

class CmpiDateTime {
public:
    /// Since 1970 UTC, or the interval's length.
    CmpiDateTime(std::chrono::microseconds time, bool interval) : _time(time), _interval(interval) {}

    bool isInterval() const { return _interval; }
    std::time_t getTimeT() const;
    /// The 25-character CIM text, in UTC.
    std::string str() const;

private:
    std::chrono::microseconds _time;
    bool _interval;
};

/// Throws CMPI_RC_ERR_INVALID_PARAMETER for a time that the CIM text cannot hold.
CmpiDateTime makeCmpiDateTime(std::time_t seconds, bool interval = false);
/// Reads the CIM text; throws CMPI_RC_ERR_INVALID_PARAMETER for a malformed one.
CmpiDateTime makeCmpiDateTime(std::string_view text);
CmpiDateTime makeCurrentDateTime();

} // namespace CmpiWrap
