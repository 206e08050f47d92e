/*
 * Forks a child that saves in an endless loop, kills it at a random moment, and checks from the
 * parent that the file is one complete save. The child reports each finished save, which tells the
 * parent which counters the file may hold. The parent then saves over whatever the kill left
 * behind, and the next round carries on from there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "metagen/persist/Persister.h"
#include "metagen/persist/SaveFixtures.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/TemporaryDirectory.h"
#include "support/process/KilledWriter.h"

namespace metagen {
namespace {

using support::testing::KillWriterAtRandom;
using support::testing::QuietPlatformLog;
using support::testing::ReportCompleted;
using support::testing::TemporaryDirectory;
using testing::IsWholeSave;
using testing::SaveForCounter;
using testing::TEST_PASSWORD;
using testing::TestKeys;

// Enough items that one save spans many cipher chunks and disk blocks, so a torn write would show.
constexpr std::size_t ITEMS = 2000;

// The child: saves counter after counter, reporting each counter whose save returned OK, until it
// is killed.
[[noreturn]] void SaveUntilKilled(const std::string& path, std::uint32_t first, int report) {
    for (std::uint32_t counter = first;; ++counter) {
        // The child leaves through _exit, which skips the exit handlers and buffered output it
        // inherited from the test process.
        if (!Persister::SaveToFile(SaveForCounter(counter, ITEMS), path, TEST_PASSWORD, TestKeys()).IsOk())
            ::_exit(2);
        ReportCompleted(report, counter);
    }
}

TEST(PersisterCrash, AKilledWriterLeavesTheLastOrThePreviousWholeSaveAndLeftoversNeverBlockTheNext) {
    constexpr int ROUNDS = 30;
    // Bounds the test's length on slow machines; it is not a measurement.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    TemporaryDirectory temp;
    const std::string path = temp / "kek";
    // Seeded afresh, so the kills fall at different moments in each run.
    std::mt19937 random(std::random_device{}());
    const QuietPlatformLog quiet;
    std::uint32_t next = 1;
    int rounds = 0;

    for (; rounds < ROUNDS && std::chrono::steady_clock::now() < giveUpAt; ++rounds) {
        std::uint32_t lastReported = 0;
        // A fatal failure inside the helper only returns from the helper; the wrapper makes it end
        // this test as well.
        ASSERT_NO_FATAL_FAILURE(KillWriterAtRandom([&](int report) { SaveUntilKilled(path, next, report); },
                                                   std::chrono::microseconds(20000), random, lastReported))
            << "round " << rounds;

        game::DataSave loaded;
        // Read before the parent saves anything, so this is the file exactly as the killed child
        // left it.
        const PersistError read = Persister::LoadFromFile(loaded, path, TEST_PASSWORD, TestKeys());
        ASSERT_TRUE(read.IsOk()) << "round " << rounds << ": " << read;
        ASSERT_TRUE(IsWholeSave(loaded, ITEMS)) << "round " << rounds;
        const std::uint32_t counter = loaded.local->player.id;
        // A counter is reported after its save returns, so a kill between the two leaves the file
        // one ahead. With 7 as the last report, the file may hold 7 or 8.
        ASSERT_TRUE(counter == lastReported || counter == lastReported + 1)
            << "round " << rounds << ": the file holds " << counter << ", the child last reported "
            << lastReported;

        // If the file holds 8, the parent saves 9 and the next child starts at 10, so a counter
        // names one save and a stale file cannot pass for a new one.
        next = counter + 1;
        const PersistError saved =
            Persister::SaveToFile(SaveForCounter(next, ITEMS), path, TEST_PASSWORD, TestKeys());
        ASSERT_TRUE(saved.IsOk()) << "round " << rounds << ": " << saved;
        // The kill may have left a temporary file; the parent's save must have removed it.
        EXPECT_EQ(temp.Names(), std::vector<std::string>{"kek"}) << "round " << rounds;
        ++next;
    }
    EXPECT_GE(rounds, 5) << "too few rounds ran to mean anything";
}

}  // namespace
}  // namespace metagen
