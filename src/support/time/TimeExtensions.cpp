/*
 * Maps between DateTime and floating-point seconds since 1970, and compares readings. Incoming
 * stamps pass the range check in UtcFromStamp before they reach localtime_r.
 */
#include "support/time/TimeExtensions.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace support::Extensions {

namespace {
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 universal time, in seconds since 1970.
constexpr double FIRST_STAMP = -62135596800.0;
constexpr double LAST_STAMP = 253402300799.0;
constexpr double MICROSECONDS_PER_SECOND = 1e6;

DateTime UtcFromStamp(double stamp) {
    // NaN compares false with both limits, so it needs the isfinite test. The range also keeps the
    // product below, at most about 2.5e17 in size, within 64 bits for llround.
    if (!std::isfinite(stamp) || stamp < FIRST_STAMP || stamp > LAST_STAMP)
        throw std::out_of_range(
            fmt::format("ToDateTime: stamp {} is not a number of seconds within the years 1..9999", stamp));
    return {DateTime::Duration(std::llround(stamp * MICROSECONDS_PER_SECOND)), DateTimeKind::Utc};
}
}  // namespace

double ToStamp(const DateTime& time) {
    return std::chrono::duration<double>(time.ToUniversalTime().SinceEpoch()).count();
}

DateTime ToDateTime(double stamp) {
    return UtcFromStamp(stamp).ToLocalTime();
}

DateTime ToDateTime(std::uint32_t stamp) {
    return ToDateTime(static_cast<double>(stamp));
}

DateTime ToDateTimeUTC(double stamp) {
    return UtcFromStamp(stamp);
}

bool IsSameDay(const DateTime& a, const DateTime& b) {
    return a.Date() == b.Date();
}

DateTime Max(const DateTime& a, const DateTime& b) {
    if (a.Kind() == b.Kind()) return a.SinceEpoch() > b.SinceEpoch() ? a : b;
    return a.ToUniversalTime().SinceEpoch() > b.ToUniversalTime().SinceEpoch() ? a : b;
}

bool IsValid(const DateTime& time) {
    // Both sides must be on one clock: where local time was two hours ahead in 1970, the epoch
    // reads 02:00, so a local reading of 01:30 that day is not valid.
    const DateTime epoch = time.Kind() == DateTimeKind::Local ? UnixEpoch.ToLocalTime() : UnixEpoch;
    return time.SinceEpoch() > epoch.SinceEpoch();
}

}  // namespace support::Extensions
