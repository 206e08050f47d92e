/*
 * Checks the conversions between DateTime and stamps, which are seconds since the epoch held in a
 * double or an unsigned 32-bit number, and the helpers that compare times. The helpers differ in
 * what they look at: Max compares instants, while IsSameDay and IsValid go by the reading or clock
 * of the value's own kind. Tests that involve local time fix the zone at three hours ahead, so
 * their expected values can be worked out by hand.
 */
#include "support/time/TimeExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/time/CivilTime.h"
#include "support/time/TimeZoneScope.h"

namespace support {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(TimeExtensions, StampsCountSecondsFromTheEpoch) {
    EXPECT_EQ(Extensions::ToStamp(Extensions::UnixEpoch), 0.0);
    // The half second is exact in a double, so plain equality is enough here.
    EXPECT_EQ(Extensions::ToStamp(At(2001, 9, 9, 1h + 46min + 40s + 500ms, DateTimeKind::Utc)), 1000000000.5);
    EXPECT_EQ(Extensions::ToDateTimeUTC(1000000000.5),
              At(2001, 9, 9, 1h + 46min + 40s + 500ms, DateTimeKind::Utc));
    // Minus one day's seconds, 24 * 3600 = 86400, lands on the midnight before the epoch's.
    EXPECT_EQ(Extensions::ToDateTimeUTC(-86400), At(1969, 12, 31, 0us, DateTimeKind::Utc));
}

TEST(TimeExtensions, LocalStampsConvertThroughTheZone) {
    TimeZoneScope zone(PLUS_THREE);
    const DateTime local = Extensions::ToDateTime(1000000000.0);
    EXPECT_EQ(local, At(2001, 9, 9, 4h + 46min + 40s, DateTimeKind::Local));
    EXPECT_EQ(Extensions::ToDateTime(std::uint32_t{1000000000}), local);
    // The largest 32-bit stamp must stay 4294967295; read as a signed number it would be -1, just
    // before the epoch.
    EXPECT_EQ(Extensions::ToDateTime(std::uint32_t{0xFFFFFFFF}), Extensions::ToDateTime(4294967295.0));
    EXPECT_EQ(Extensions::ToStamp(local), 1000000000.0);
}

TEST(TimeExtensions, StampsOutsideTheCalendarAreRefused) {
    // The last value is the first second of the year 10000, one past the 253402300799 accepted
    // below. NaN is refused too, although it compares false with every bound.
    for (double stamp : {std::nan(""), std::numeric_limits<double>::infinity(), -1e20, 253402300800.0})
        EXPECT_THROW(Extensions::ToDateTimeUTC(stamp), std::out_of_range) << stamp;
    EXPECT_NO_THROW(Extensions::ToDateTimeUTC(253402300799.0));
}

TEST(TimeExtensions, IsSameDayComparesReadingsAsTheyStand) {
    TimeZoneScope zone(PLUS_THREE);
    const DateTime lateUtc = At(2024, 3, 1, 23h, DateTimeKind::Utc);
    EXPECT_TRUE(Extensions::IsSameDay(lateUtc, At(2024, 3, 1, 0us, DateTimeKind::Utc)));
    // The same instant, but in local time it reads 02:00 on 2 March, so the days differ.
    EXPECT_FALSE(Extensions::IsSameDay(lateUtc, lateUtc.ToLocalTime()));
    EXPECT_TRUE(Extensions::IsSameDay(lateUtc, At(2024, 3, 1, 5h, DateTimeKind::Local)));
    // Month and day agree here; the year must count as well.
    EXPECT_FALSE(Extensions::IsSameDay(lateUtc, At(2023, 3, 1, 23h, DateTimeKind::Utc)));
}

TEST(TimeExtensions, MaxAnswersTheLater) {
    const DateTime a{5s, DateTimeKind::Utc};
    const DateTime b{9s, DateTimeKind::Utc};
    EXPECT_EQ(Extensions::Max(a, b), b);
    EXPECT_EQ(Extensions::Max(b, a), b);
}

// Only values of different kinds can tie while being told apart, so the tie rule shows here.
TEST(TimeExtensions, MaxComparesInstantsAcrossKindsAndPrefersTheSecondOnATie) {
    TimeZoneScope zone(PLUS_THREE);
    const DateTime utc = At(2024, 1, 1, 10h, DateTimeKind::Utc);
    const DateTime earlierLocal = At(2024, 1, 1, 12h, DateTimeKind::Local);  // 09:00 universal
    const DateTime sameLocal = At(2024, 1, 1, 13h, DateTimeKind::Local);     // 10:00 universal
    EXPECT_EQ(Extensions::Max(utc, earlierLocal), utc);
    EXPECT_EQ(Extensions::Max(earlierLocal, utc), utc);
    // Both values are the same instant, so the answer is whichever was passed second; swapping the
    // arguments swaps the result.
    EXPECT_EQ(Extensions::Max(utc, sameLocal), sameLocal);
    EXPECT_EQ(Extensions::Max(sameLocal, utc), utc);
}

TEST(TimeExtensions, MaxOfDurations) {
    EXPECT_EQ(Extensions::Max(3s, 2s), 3s);
    EXPECT_EQ(Extensions::Max(-1ms, 0ms), 0ms);
}

TEST(TimeExtensions, IsValidMeansAfterTheEpochOfItsOwnClock) {
    TimeZoneScope zone(PLUS_THREE);
    EXPECT_FALSE(Extensions::IsValid(Extensions::UnixEpoch));
    EXPECT_TRUE(Extensions::IsValid(DateTime(1us, DateTimeKind::Utc)));
    EXPECT_FALSE(Extensions::IsValid(DateTime(-1s, DateTimeKind::Utc)));
    // Three hours after local midnight of 1 January 1970 is the epoch itself in this zone. The
    // epoch does not count as valid, but one microsecond later does.
    EXPECT_FALSE(Extensions::IsValid(DateTime(3h, DateTimeKind::Local)));
    EXPECT_TRUE(Extensions::IsValid(DateTime(3h + 1us, DateTimeKind::Local)));
    EXPECT_FALSE(Extensions::IsValid(DateTime(2h, DateTimeKind::Local)));
}

}  // namespace
}  // namespace support
