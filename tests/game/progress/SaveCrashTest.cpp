/*
 * Kills a writer at random moments and checks that the preferences it leaves behind load as a
 * whole, consistent record. The child wins a level per frame and reports the level once the
 * frame's flush is done; the parent then opens the same directory with a new Save and compares.
 * Rounds share that directory, so each child continues from the record left by the one before and
 * the level may only grow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/core/World.h"
#include "engine/platform/FrameFlushedPreferences.h"
#include "engine/platform/Preferences.h"
#include "game/progress/ProgressCatalogue.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"
#include "support/process/KilledWriter.h"

namespace game {
namespace {

using support::testing::KillWriterAtRandom;
using support::testing::QuietPlatformLog;
using support::testing::ReportCompleted;
using support::testing::TemporaryDirectory;

// The child: a world whose preferences flush at the end of every frame, winning one level per frame
// from wherever the stored record stands, reporting each level number whose frame has ended.
[[noreturn]] void WinUntilKilled(const std::string& directory, int report) {
    const LevelSettings catalogue = testing::ProgressCatalogue();
    engine::World world;
    engine::FrameFlushedPreferences preferences(world, directory);
    Save save(preferences.Store(), catalogue);
    for (;;) {
        save.IncLevel();
        save.ChangeCoinsAmount(3);
        save.Update();
        world.Step(1.0f / 60);
        // Reporting must follow Step, which ends the frame and flushes; reported earlier, a level
        // could be claimed before it was on disk.
        ReportCompleted(report, static_cast<std::uint32_t>(save.LevelNumber()));
    }
}

TEST(SaveCrash, AStartAfterAKillAtAnyMomentLoadsACompleteRecordThatNeedsNoRepair) {
    constexpr int ROUNDS = 30;
    // Bounds the test's length on slow machines; it is not a measurement.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    TemporaryDirectory temp;
    std::mt19937 random(std::random_device{}());
    const QuietPlatformLog quiet;
    const LevelSettings catalogue = testing::ProgressCatalogue();
    std::int32_t lastSeen = 1;

    for (int round = 0; round < ROUNDS && std::chrono::steady_clock::now() < giveUpAt; ++round) {
        std::uint32_t reported = 0;
        ASSERT_NO_FATAL_FAILURE(KillWriterAtRandom([&](int report) { WinUntilKilled(temp.Path(), report); },
                                                   std::chrono::microseconds(5000), random, reported))
            << "round " << round;

        // Capturing starts before the Save is built because the messages checked below are logged
        // while it loads.
        support::PlatformLog::Capture log;
        engine::Preferences store(temp.Path());
        Save save(store, catalogue);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_FALSE(log.Contains(support::LogLevel::Error, "damaged")) << "the file is whole";
        EXPECT_TRUE(log.Contains("Save loaded:")) << "an existing record";
        EXPECT_FALSE(log.Contains("collision")) << "complete and consistent, nothing to repair";
        const auto last = static_cast<std::int32_t>(reported);
        EXPECT_GE(save.LevelNumber(), last) << "every level whose frame ended is on disk";
        // A kill can land after the flush but before the report, which leaves the record one level
        // ahead.
        EXPECT_LE(save.LevelNumber(), last + 1) << "at most the one win under way";
        EXPECT_GE(save.LevelNumber(), lastSeen);
        // Each win adds 3 coins and play starts at level 1, so level 5 must come with 3 * 4 = 12.
        EXPECT_EQ(save.Coins(), 3 * (save.LevelNumber() - 1)) << "coins and level written together";
        EXPECT_TRUE(save.HasLevelID());
        lastSeen = save.LevelNumber();
    }
}

}  // namespace
}  // namespace game
