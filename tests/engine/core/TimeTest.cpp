/*
 * Checks the scaled and unscaled clocks side by side, and that unusable time scales are refused.
 */
#include "engine/core/Time.h"

#include <limits>

#include <gtest/gtest.h>

#include "Journal.h"
#include "support/log/PlatformLog.h"

namespace engine::test {
namespace {

class TimeTest : public ::testing::Test, public WorldFixture {};

TEST_F(TimeTest, ScaledAndUnscaledClocksAdvanceTogether) {
    Time& time = world.GetTime();
    world.Step(0.5f);
    time.SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.5f) << "a new scale waits for the next frame";
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.5f);
    // The first step adds 0.5 at scale 1 and the next 0.5 * 0.5 = 0.25, so game time is 0.75 while
    // unscaled time reaches 1.0.
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.75);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 1.0);
    EXPECT_EQ(time.FrameCount(), 2u);
}

TEST_F(TimeTest, NegativeOrNonFiniteScaleIsRefused) {
    support::PlatformLog::Capture log;
    Time& time = world.GetTime();
    // A scale other than the default 1 shows that a refusal keeps the last accepted value instead
    // of resetting it.
    time.SetTimeScale(2);
    for (const float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        time.SetTimeScale(bad);
    EXPECT_EQ(time.TimeScale(), 2.0f);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Time scale -1 refused"));
}

}  // namespace
}  // namespace engine::test
