#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "metagen/persist/Persister.h"
#include "metagen/persist/SaveFixtures.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace metagen {
namespace {

using support::testing::TemporaryDirectory;
using testing::IsWholeSave;
using testing::SaveForCounter;
using testing::TEST_PASSWORD;
using testing::TestKeys;

// Enough items that one save spans many cipher chunks and disk blocks, so a torn write would show.
constexpr std::size_t ITEMS = 2000;

// The child: saves counter after counter, reporting each counter whose save returned OK through
// the pipe, until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& path, std::uint32_t first, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (std::uint32_t counter = first;; ++counter) {
        if (!Persister::SaveToFile(SaveForCounter(counter, ITEMS), path, TEST_PASSWORD, TestKeys()).IsOk())
            ::_exit(2);
        if (::write(report, &counter, sizeof counter) != sizeof counter) ::_exit(3);
    }
}

std::uint32_t LastReport(int report, std::uint32_t first) {
    std::uint32_t counter = 0, last = first;
    while (::read(report, &counter, sizeof counter) == sizeof counter) last = counter;
    return last;
}

class QuietLog {
public:
    QuietLog() : _echo(support::PlatformLog::SetEcho(false)) {}
    ~QuietLog() { support::PlatformLog::SetEcho(_echo); }

private:
    bool _echo;
};

TEST(PersisterCrash, AKilledWriterLeavesTheLastOrThePreviousWholeSaveAndLeftoversNeverBlockTheNext) {
    constexpr int ROUNDS = 30;
    // Bounds the test's length on slow machines; it is not a measurement.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    TemporaryDirectory temp;
    const std::string path = temp / "kek";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    const QuietLog quiet;
    std::uint32_t next = 1;
    int rounds = 0;

    for (; rounds < ROUNDS && std::chrono::steady_clock::now() < giveUpAt; ++rounds) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(path, next, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        std::uint32_t first = 0;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "round " << rounds;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;
        const std::uint32_t lastReported = LastReport(pipeEnds[0], first);
        ::close(pipeEnds[0]);

        game::DataSave loaded;
        const PersistError read = Persister::LoadFromFile(loaded, path, TEST_PASSWORD, TestKeys());
        ASSERT_TRUE(read.IsOk()) << "round " << rounds << ": " << read;
        ASSERT_TRUE(IsWholeSave(loaded, ITEMS)) << "round " << rounds;
        const std::uint32_t counter = loaded.local->player.id;
        ASSERT_TRUE(counter == lastReported || counter == lastReported + 1)
            << "round " << rounds << ": the file holds " << counter << ", the child last reported "
            << lastReported;

        next = counter + 1;
        const PersistError saved =
            Persister::SaveToFile(SaveForCounter(next, ITEMS), path, TEST_PASSWORD, TestKeys());
        ASSERT_TRUE(saved.IsOk()) << "round " << rounds << ": " << saved;
        EXPECT_EQ(temp.Names(), std::vector<std::string>{"kek"}) << "round " << rounds;
        ++next;
    }
    EXPECT_GE(rounds, 5) << "too few rounds ran to mean anything";
}

}  // namespace
}  // namespace metagen
