/*
 * Checks how a DateTime is built from calendar fields, read back, and converted between universal
 * and local time. The conversions depend on the process's time zone, so those tests first set a
 * TimeZoneScope, which has to outlive every conversion because it restores the earlier zone when
 * it is destroyed.
 */
#include "support/time/DateTime.h"

#include <gtest/gtest.h>

#include "support/time/CivilTime.h"
#include "support/time/TimeZoneScope.h"

namespace support {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(DateTime, CivilFieldsRoundTrip) {
    const DateTime time = At(2024, 2, 29, 23h + 59min + 59s + 999999us, DateTimeKind::Utc);
    EXPECT_EQ(time.Date(), year(2024) / month(2) / day(29));
    EXPECT_EQ(time.TimeOfDay(), 23h + 59min + 59s + 999999us);
    // One hour before midnight of 1 January 1970, so the count is negative.
    EXPECT_EQ(At(1969, 12, 31, 23h, DateTimeKind::Utc).SinceEpoch(), -1h);
    // A time of day past 24 hours carries over into the next date.
    EXPECT_EQ(At(1970, 1, 1, 25h, DateTimeKind::Local).Date(), year(1970) / month(1) / day(2));
}

TEST(DateTime, DefaultIsTheEpochInUniversalTime) {
    EXPECT_EQ(DateTime().SinceEpoch(), 0us);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Utc);
}

TEST(DateTime, LocalConversionFollowsTheZone) {
    TimeZoneScope zone(PLUS_THREE);
    const DateTime utc = At(2024, 12, 31, 22h + 30min + 250ms, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 22:30 plus three hours crosses midnight, and here also the end of the year.
    EXPECT_EQ(local, At(2025, 1, 1, 1h + 30min + 250ms, DateTimeKind::Local));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
}

TEST(DateTime, ConversionBeforeTheEpochKeepsTheSubsecondPart) {
    TimeZoneScope zone(PLUS_THREE);
    // Below zero, rounding toward zero and rounding down differ: -1.5 s gives -1 or -2 whole
    // seconds. The half second has to survive the conversion both ways.
    const DateTime utc{-1500ms, DateTimeKind::Utc};
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.SinceEpoch(), 3h - 1500ms);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // One second before the epoch is where mktime's failure value lies.
    EXPECT_EQ(DateTime(-1s, DateTimeKind::Utc).ToLocalTime().ToUniversalTime().SinceEpoch(), -1s);
}

TEST(DateTime, DaylightSavingTimeShiftsTheOffset) {
    TimeZoneScope zone(CENTRAL_EUROPE);
    // In January the zone is one hour ahead, in July two, so the same noon reads 13:00 and 14:00.
    EXPECT_EQ(At(2024, 1, 15, 12h, DateTimeKind::Utc).ToLocalTime(),
              At(2024, 1, 15, 13h, DateTimeKind::Local));
    EXPECT_EQ(At(2024, 7, 15, 12h, DateTimeKind::Utc).ToLocalTime(),
              At(2024, 7, 15, 14h, DateTimeKind::Local));
    EXPECT_EQ(At(2024, 7, 15, 14h, DateTimeKind::Local).ToUniversalTime(),
              At(2024, 7, 15, 12h, DateTimeKind::Utc));
}

}  // namespace
}  // namespace support
