/*
 * Pins the behaviour on a platform with no vibrator: each call returns without doing anything
 * visible, and the log gets one notice per World however many calls follow. The capture outlives
 * both worlds, so its count adds up across them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "services/VibrationHelper.h"
#include "support/log/PlatformLog.h"

namespace services_test {
namespace {

using services::VibrationHelper;

TEST(VibrationHelper, IsInertAndSaysSoOncePerWorld) {
    support::PlatformLog::Capture log;
    const auto unavailable = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.text.find("no vibrator") != std::string::npos;
        });
    };
    {
        engine::World world;
        EXPECT_FALSE(VibrationHelper::IsVibrationEnabled());
        VibrationHelper::VibratePop();
        const std::array<std::int64_t, 2> pattern{0, 100};
        VibrationHelper::Vibrate(pattern, -1);
        VibrationHelper::Cancel();
        // Four helper calls in this world left one line; the next world adds its own, hence 2 at
        // the end.
        EXPECT_EQ(unavailable(), 1);
    }
    engine::World next;
    VibrationHelper::VibratePop();
    EXPECT_EQ(unavailable(), 2);
}

}  // namespace
}  // namespace services_test
