/*
 * Checks how the two drivers turn frames into world time: one by a fixed step, the other from
 * clock readings that the test scripts.
 */
#include "engine/core/FrameDriver.h"

#include <vector>

#include <gtest/gtest.h>

#include "Journal.h"

namespace engine::test {
namespace {

using namespace std::chrono_literals;

class FrameDriverTest : public ::testing::Test, public WorldFixture {};

TEST_F(FrameDriverTest, FixedStepRunsSixtyFramesASecond) {
    FixedStepDriver driver(world);
    driver.RunFrames(120);
    EXPECT_EQ(world.GetTime().FrameCount(), 120u);
    // 120 frames of 1/60 s add up to 2 s.
    EXPECT_NEAR(world.GetTime().UnscaledTime(), 2.0, 1e-5);
}

TEST_F(FrameDriverTest, RealTimeStepsFollowTheClockCappedAtTheMaximum) {
    // One reading per Tick. The first only sets the baseline; the rest give 20 ms, 5000 ms capped
    // to 250 ms, and 10 ms measured from the real 5020 ms reading, 0.28 s in total.
    std::vector<std::chrono::steady_clock::duration> readings{0ms, 20ms, 5020ms, 5030ms};
    std::size_t next = 0;
    RealTimeDriver driver(world, 0.25f,
                          [&] { return std::chrono::steady_clock::time_point(readings[next++]); });
    EXPECT_EQ(driver.Tick(), 0.0f);
    EXPECT_NEAR(driver.Tick(), 0.02f, 1e-6);
    EXPECT_EQ(driver.Tick(), 0.25f) << "a five-second stall is one capped frame";
    EXPECT_NEAR(driver.Tick(), 0.01f, 1e-6);
    EXPECT_NEAR(world.GetTime().UnscaledTime(), 0.28, 1e-5);
}

}  // namespace
}  // namespace engine::test
