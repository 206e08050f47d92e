#pragma once

#include <chrono>
#include <cstdint>

#include "support/time/DateTime.h"

namespace support::Extensions {

// 1970-01-01 00:00:00 universal time.
inline constexpr DateTime UnixEpoch{};

// Seconds from UnixEpoch to the instant of time; a local value is converted to universal time first,
// so ToStamp(ToDateTime(s)) == s.
double ToStamp(const DateTime& time);

// UnixEpoch plus stamp seconds (rounded to the microsecond), as local time or as universal time.
// Throws std::out_of_range naming the stamp when it is not finite or lies outside the years 1..9999.
DateTime ToDateTime(double stamp);
DateTime ToDateTime(std::uint32_t stamp);
DateTime ToDateTimeUTC(double stamp);

// Same year, month and day as the two readings stand, without converting either's kind.
bool IsSameDay(const DateTime& a, const DateTime& b);

// The later of the two; b on a tie. Values of different kinds are compared as instants (both
// converted to universal time), values of one kind by their readings.
DateTime Max(const DateTime& a, const DateTime& b);

// The longer of the two durations; b on a tie.
template <class Rep, class Period>
constexpr std::chrono::duration<Rep, Period> Max(std::chrono::duration<Rep, Period> a,
                                                 std::chrono::duration<Rep, Period> b) {
    return a > b ? a : b;
}

// True when time lies strictly after UnixEpoch; a local value is compared with the epoch as local
// time reads it.
bool IsValid(const DateTime& time);

}  // namespace support::Extensions
