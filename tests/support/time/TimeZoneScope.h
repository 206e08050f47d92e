#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace support {

// Sets the process's time zone (a POSIX TZ text, which needs no zone database) for one test and puts
// the previous one back, so that local-time tests do not depend on the machine.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) _previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneScope() {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> _previous;
};

// Three hours ahead of universal time all year.
inline constexpr const char* PLUS_THREE = "XST-3";
// One hour ahead, two in summer: from the last Sunday of March 02:00 to the last Sunday of October 03:00.
inline constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace support
