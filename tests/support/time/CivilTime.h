#pragma once

#include <chrono>

#include "support/time/DateTime.h"

namespace support {

// A date-time from its calendar date and time of day, as tests write them.
inline DateTime At(int y, unsigned m, unsigned d, std::chrono::microseconds timeOfDay, DateTimeKind kind) {
    using namespace std::chrono;
    return DateTime::FromCivil(year(y) / month(m) / day(d), timeOfDay, kind);
}

}  // namespace support
