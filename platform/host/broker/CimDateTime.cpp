#include "CimDateTime.h"

#include "CimError.h"

#include <algorithm>
#include <chrono>

namespace VkrHost {
namespace {

namespace chrono = std::chrono;

struct Field {
    std::size_t start;
    std::size_t width;
};

// An interval has its days where a time has its date.
constexpr Field kYear{0, 4};
constexpr Field kMonth{4, 2};
constexpr Field kDay{6, 2};
constexpr Field kDays{0, 8};
constexpr Field kHour{8, 2};
constexpr Field kMinute{10, 2};
constexpr Field kSecond{12, 2};
constexpr Field kMicrosecond{15, 6};
constexpr Field kUtcOffset{22, 3};
constexpr std::size_t kSign = 21;

constexpr std::string_view kZeroTime = "00000000000000.000000+000";
constexpr std::string_view kZeroInterval = "00000000000000.000000:000";

constexpr chrono::microseconds kEndOfIntervals = chrono::days(100'000'000);
constexpr chrono::microseconds kEndOfTimes = chrono::sys_days(chrono::year(10'000) / 1 / 1).time_since_epoch();

int read(std::string_view text, Field field) {
    return std::stoi(std::string(text.substr(field.start, field.width)));
}

void write(std::string& text, Field field, std::int64_t number) {
    const std::string digits = std::to_string(number);
    text.replace(field.start + field.width - digits.size(), digits.size(), digits);
}

chrono::year_month_day dateOf(std::string_view text) {
    return chrono::year(read(text, kYear)) / read(text, kMonth) / read(text, kDay);
}

bool isWellFormed(std::string_view text) {
    const auto fits = [](char c, char pattern) {
        switch (pattern) {
        case '0':
            return c >= '0' && c <= '9';
        case '+':
            return c == '+' || c == '-' || c == ':';
        default:
            return c == pattern;
        }
    };
    return std::ranges::equal(text, kZeroTime, fits) && read(text, kHour) < 24 && read(text, kMinute) < 60 &&
           read(text, kSecond) < 60 && (text[kSign] == ':' ? read(text, kUtcOffset) == 0 : dateOf(text).ok());
}

} // namespace

DateTime::DateTime(std::string_view text) : _text(text) {
    if (!isWellFormed(text)) {
        throw SyntaxError("'" + _text + "' is not a datetime such as 20231114221320.123456+000");
    }
}

DateTime::DateTime(std::uint64_t microseconds, bool isInterval) : _text(isInterval ? kZeroInterval : kZeroTime) {
    if (microseconds >= static_cast<std::uint64_t>((isInterval ? kEndOfIntervals : kEndOfTimes).count())) {
        throw CimError(CMPI_RC_ERR_INVALID_PARAMETER, std::to_string(microseconds) + " is too large for a datetime");
    }
    const chrono::microseconds total(microseconds);
    const auto days = chrono::floor<chrono::days>(total);
    if (isInterval) {
        write(_text, kDays, days.count());
    } else {
        const chrono::year_month_day date{chrono::sys_days(days)};
        write(_text, kYear, static_cast<int>(date.year()));
        write(_text, kMonth, static_cast<unsigned>(date.month()));
        write(_text, kDay, static_cast<unsigned>(date.day()));
    }
    const chrono::hh_mm_ss<chrono::microseconds> time(total - days);
    write(_text, kHour, time.hours().count());
    write(_text, kMinute, time.minutes().count());
    write(_text, kSecond, time.seconds().count());
    write(_text, kMicrosecond, time.subseconds().count());
}

bool DateTime::isInterval() const {
    return _text[kSign] == ':';
}

std::uint64_t DateTime::microseconds() const {
    const chrono::days days =
        isInterval() ? chrono::days(read(_text, kDays)) : chrono::sys_days(dateOf(_text)).time_since_epoch();
    const chrono::minutes utcOffset(_text[kSign] == '-' ? -read(_text, kUtcOffset) : read(_text, kUtcOffset));
    const chrono::microseconds total = days + chrono::hours(read(_text, kHour)) +
                                       chrono::minutes(read(_text, kMinute)) + chrono::seconds(read(_text, kSecond)) +
                                       chrono::microseconds(read(_text, kMicrosecond)) - utcOffset;
    if (total.count() < 0) {
        throw CimError(CMPI_RC_ERR_FAILED, _text + " lies before 1970");
    }
    return static_cast<std::uint64_t>(total.count());
}

} // namespace VkrHost
