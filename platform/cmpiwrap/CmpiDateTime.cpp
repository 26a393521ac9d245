/*
 * Converts between a count of microseconds and the 25-character CIM text. Reading takes the fields
 * off the front in their fixed order, adds them up and shifts the sum to UTC; writing splits the
 * count into days and time of day again. The makers that take seconds or text refuse what the text
 * cannot hold, while the constructor itself checks nothing.
 */
#include "CmpiDateTime.h"

#include "CmpiStatus.h"

#include <algorithm>

namespace CmpiWrap {
namespace {

namespace chrono = std::chrono;

// The text has four digits for the year and eight for an interval's days. Both end values are the
// first that no longer fit.
constexpr chrono::seconds kFirstTime = chrono::sys_days(chrono::year(0) / 1 / 1).time_since_epoch();
constexpr chrono::seconds kEndOfTime = chrono::sys_days(chrono::year(10000) / 1 / 1).time_since_epoch();
constexpr chrono::seconds kEndOfIntervals = chrono::days(100'000'000);

/// Takes the fields of a datetime text off its front; whatever does not fit throws.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : _text(text), _rest(text) {}

    // The value is built up in an int, which is wide enough for the eight digits of the longest
    // field.
    int number(std::size_t digits, int highest) {
        // Tested before substr, which would quietly return fewer digits from a short text.
        require(_rest.size() >= digits);
        int value = 0;
        for (const char c : _rest.substr(0, digits)) {
            require(c >= '0' && c <= '9');
            value = value * 10 + (c - '0');
        }
        _rest.remove_prefix(digits);
        require(value <= highest);
        return value;
    }

    char oneOf(std::string_view allowed) {
        require(!_rest.empty() && allowed.find(_rest.front()) != std::string_view::npos);
        const char c = _rest.front();
        _rest.remove_prefix(1);
        return c;
    }

    void require(bool condition) const {
        if (!condition) {
            throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "malformed datetime \"" + std::string(_text) + '"');
        }
    }

    bool atEnd() const { return _rest.empty(); }

private:
    std::string_view _text;
    std::string_view _rest;
};

std::string padded(long long value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // The min keeps the unsigned subtraction from wrapping when the number is wider than the
    // field; such a number is written whole.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

} // namespace

std::time_t CmpiDateTime::getTimeT() const {
    // Rounds down also before 1970: half a second before it gives -1, where a duration_cast would
    // give 0.
    return chrono::floor<chrono::seconds>(_time).count();
}

std::string CmpiDateTime::str() const {
    // Rounding down keeps the time of day from going negative. One second before 1970 is day -1
    // plus 23:59:59, written 19691231235959.000000+000.
    const auto days = chrono::floor<chrono::days>(_time);
    const chrono::hh_mm_ss clock(_time - days);
    const std::string time = padded(clock.hours().count(), 2) + padded(clock.minutes().count(), 2) +
                             padded(clock.seconds().count(), 2) + '.' + padded(clock.subseconds().count(), 6);
    if (_interval) {
        return padded(days.count(), 8) + time + ":000";
    }
    const chrono::year_month_day date{chrono::sys_days(days)};
    return padded(static_cast<int>(date.year()), 4) + padded(static_cast<unsigned>(date.month()), 2) +
           padded(static_cast<unsigned>(date.day()), 2) + time + "+000";
}

CmpiDateTime makeCmpiDateTime(std::time_t seconds, bool interval) {
    const chrono::seconds time(seconds);
    // Compared in seconds, since a huge time_t could overflow once it is turned into microseconds.
    const bool fits = interval ? seconds >= 0 && time < kEndOfIntervals : time >= kFirstTime && time < kEndOfTime;
    if (!fits) {
        throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "datetime out of range: " + std::to_string(seconds));
    }
    return {time, interval};
}

CmpiDateTime makeCmpiDateTime(std::string_view text) {
    FieldReader reader(text);
    const int head = reader.number(8, 99'999'999); // yyyymmdd, or an interval's days
    chrono::microseconds time = chrono::hours(reader.number(2, 23));
    time += chrono::minutes(reader.number(2, 59));
    time += chrono::seconds(reader.number(2, 59));
    reader.oneOf(".");
    time += chrono::microseconds(reader.number(6, 999'999));
    const char kind = reader.oneOf("+-:");
    const chrono::minutes utcOffset(reader.number(3, kind == ':' ? 0 : 999));
    reader.require(reader.atEnd());

    if (kind == ':') {
        // Needs no range check: 99,999,999 days and 23:59:59.999999 stay below kEndOfIntervals,
        // and their microseconds still fit 64 bits.
        return {chrono::days(head) + time, true};
    }
    // 20240229 splits into 2024, 2 and 29. The fields can still name no real day, as 20230229
    // does, which ok() finds.
    const chrono::year_month_day date = chrono::year(head / 10'000) / (head / 100 % 100) / (head % 100);
    reader.require(date.ok());
    // The text gives local time, so an offset east of UTC is taken away: 12:00 with +060 is 11:00
    // UTC, with -060 it is 13:00.
    time += chrono::sys_days(date).time_since_epoch() - (kind == '+' ? utcOffset : -utcOffset);
    // Tested after the shift, which can carry a valid date over either end: midnight on 00000101
    // with +001 falls before the year 0.
    reader.require(time >= kFirstTime && time < kEndOfTime);
    return {time, false};
}

CmpiDateTime makeCurrentDateTime() {
    return {chrono::floor<chrono::microseconds>(chrono::system_clock::now().time_since_epoch()), false};
}

} // namespace CmpiWrap
