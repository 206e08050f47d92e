/*
 * Converts clock readings between calendar fields, local time and universal time. A reading is a
 * microsecond count on its own clock, so each conversion hands calendar fields or whole seconds to
 * localtime_r or mktime, which apply the time zone, and adds the fraction of a second back
 * afterwards. ToLocalTime rebuilds its result through FromCivil, while ToUniversalTime starts from
 * Date and TimeOfDay.
 */
#include "support/time/DateTime.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace support {

namespace {
using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_days;

constexpr int TM_FIRST_YEAR = 1900;
}  // namespace

DateTime DateTime::FromCivil(std::chrono::year_month_day date, Duration timeOfDay, DateTimeKind kind) {
    return {sys_days(date).time_since_epoch() + timeOfDay, kind};
}

std::chrono::year_month_day DateTime::Date() const {
    // Rounding down rather than toward zero keeps a reading before 1970 on its own day: -1 us
    // gives 1969-12-31, not 1970-01-01.
    return std::chrono::year_month_day(sys_days(floor<days>(_sinceEpoch)));
}

DateTime::Duration DateTime::TimeOfDay() const {
    // Stays within 0 to 24 hours for negative readings too: -1 us gives 23:59:59.999999.
    return _sinceEpoch - floor<days>(_sinceEpoch);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // Rounded down, so the remainder added back below is not negative: -0.25 s splits into -1 s
    // and +0.75 s.
    const seconds whole = floor<seconds>(_sinceEpoch);
    const std::time_t instant = static_cast<std::time_t>(whole.count());
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr)
        throw std::out_of_range("DateTime: " + std::to_string(whole.count()) +
                                " seconds since 1970 cannot be converted to local time");
    // tm counts years from 1900 and months from 0, so March 2024 arrives as tm_year 124 and tm_mon
    // 2.
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + TM_FIRST_YEAR),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    const Duration timeOfDay =
        std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) + seconds(local.tm_sec);
    return FromCivil(date, timeOfDay + (_sinceEpoch - whole), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const std::chrono::year_month_day date = Date();
    const seconds clock = floor<seconds>(TimeOfDay());
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - TM_FIRST_YEAR;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = static_cast<int>(clock.count() / 3600);
    local.tm_min = static_cast<int>(clock.count() / 60 % 60);
    local.tm_sec = static_cast<int>(clock.count() % 60);
    // A negative value makes mktime work out for itself whether daylight saving applies.
    local.tm_isdst = -1;
    // mktime answers -1 both for failure and for 1969-12-31 23:59:59 UTC; the fields it normalises
    // tell the two apart (a failure leaves tm_wday untouched).
    local.tm_wday = -1;
    const std::time_t instant = std::mktime(&local);
    if (instant == static_cast<std::time_t>(-1) && local.tm_wday == -1)
        throw std::out_of_range("DateTime: local time " + std::to_string(_sinceEpoch.count()) +
                                " us since 1970 cannot be converted to universal time");
    const Duration subsecond = _sinceEpoch - floor<seconds>(_sinceEpoch);
    return {seconds(instant) + subsecond, DateTimeKind::Utc};
}

}  // namespace support
