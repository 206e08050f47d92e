#pragma once

#include <chrono>

namespace support {

enum class DateTimeKind { Local, Utc };

// A calendar date and time of day as a clock reads it, with the kind of clock: the machine's local
// time or universal time. The reading is kept as the time since 1970-01-01 00:00:00 on that same
// clock, in microseconds; a local reading is therefore not an instant until converted. Converting
// between kinds goes through the C library and the process's time zone (TZ).
class DateTime {
public:
    using Duration = std::chrono::microseconds;

    // 1970-01-01 00:00:00 universal time.
    constexpr DateTime() = default;
    constexpr DateTime(Duration sinceEpoch, DateTimeKind kind) : _sinceEpoch(sinceEpoch), _kind(kind) {}
    // The reading of date at timeOfDay (which may exceed a day and then rolls over).
    static DateTime FromCivil(std::chrono::year_month_day date, Duration timeOfDay, DateTimeKind kind);

    constexpr Duration SinceEpoch() const { return _sinceEpoch; }
    constexpr DateTimeKind Kind() const { return _kind; }
    // The calendar date and the time since its midnight, as the reading stands.
    std::chrono::year_month_day Date() const;
    Duration TimeOfDay() const;

    // The same instant on the other clock; a value already of that kind is answered as it is. A local
    // reading in a daylight-saving gap or overlap is resolved as mktime resolves it. Throws
    // std::out_of_range when the C library cannot convert the value.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Same reading and same kind.
    constexpr bool operator==(const DateTime&) const = default;

private:
    Duration _sinceEpoch{0};
    DateTimeKind _kind = DateTimeKind::Utc;
};

}  // namespace support
