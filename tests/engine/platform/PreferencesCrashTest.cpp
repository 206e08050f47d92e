/*
 * Kills a writing child process at random moments and checks that the preferences file left behind
 * is a complete state. The child counts up, flushes each step and reports a counter once its flush
 * has returned. The parent then loads the same directory, compares the counter with the last
 * report and recomputes the other values from it. The next round goes on from the file the last
 * one left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/platform/Preferences.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"
#include "support/process/KilledWriter.h"

namespace engine {
namespace {

using support::testing::KillWriterAtRandom;
using support::testing::QuietPlatformLog;
using support::testing::ReportCompleted;
using support::testing::TemporaryDirectory;

// Large enough that one write of the file takes many blocks, so a torn write would show.
std::string PayloadFor(std::int32_t counter) {
    // The text follows from the counter alone, so the reader can rebuild it and compare every
    // byte. For counter 7 the piece has 10 characters, and 6554 of them make 65540.
    const std::string piece = "payload-" + std::to_string(counter) + ";";
    std::string payload;
    while (payload.size() < 64 * 1024) payload += piece;
    return payload;
}

// The child: counts on from what the file holds, flushing every step, and reports each counter whose
// flush returned, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& directory, int report) {
    Preferences store(directory);
    for (std::int32_t counter = store.GetInt("counter") + 1; counter < 1'000'000; ++counter) {
        store.SetInt("counter", counter);
        store.SetString("payload", PayloadFor(counter));
        store.SetFloat("half", static_cast<float>(counter) / 2);
        if (!store.Flush()) ::_exit(2);
        ReportCompleted(report, static_cast<std::uint32_t>(counter));
    }
    ::_exit(0);
}

TEST(PreferencesCrash, AKilledWriterAlwaysLeavesTheLastOrThePreviousCompleteState) {
    constexpr int ROUNDS = 40;
    // Bounds the test's length on slow machines; it is not a measurement.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    TemporaryDirectory temp;
    std::mt19937 random(std::random_device{}());
    const QuietPlatformLog quiet;
    std::int32_t lastSeen = 0;
    int rounds = 0;

    for (; rounds < ROUNDS && std::chrono::steady_clock::now() < giveUpAt; ++rounds) {
        std::uint32_t reported = 0;
        ASSERT_NO_FATAL_FAILURE(KillWriterAtRandom([&](int report) { WriteUntilKilled(temp.Path(), report); },
                                                   std::chrono::microseconds(8000), random, reported))
            << "round " << rounds;
        const auto lastReported = static_cast<std::int32_t>(reported);

        // Capturing starts before the store is built, because a damaged file is logged while it
        // loads.
        support::PlatformLog::Capture log;
        Preferences store(temp.Path());
        ASSERT_TRUE(log.Lines().empty()) << "round " << rounds << ": " << log.Lines().front().text;
        const std::int32_t counter = store.GetInt("counter");
        // The child can be killed after a flush but before its report: with 57 reported, the file
        // may already hold 58. It can't hold 59, since 58 would have been reported first.
        ASSERT_TRUE(counter == lastReported || counter == lastReported + 1)
            << "round " << rounds << ": the file holds " << counter << ", the child last reported "
            << lastReported;
        ASSERT_EQ(store.GetString("payload"), PayloadFor(counter)) << "round " << rounds;
        ASSERT_EQ(store.GetFloat("half"), static_cast<float>(counter) / 2) << "round " << rounds;
        ASSERT_GT(counter, lastSeen);
        lastSeen = counter;
    }
    EXPECT_GE(rounds, 5) << "too few rounds ran to mean anything";
}

}  // namespace
}  // namespace engine
