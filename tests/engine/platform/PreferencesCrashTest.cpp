#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "engine/platform/Preferences.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using support::testing::TemporaryDirectory;

// Large enough that one write of the file takes many blocks, so a torn write would show.
std::string PayloadFor(std::int32_t counter) {
    const std::string piece = "payload-" + std::to_string(counter) + ";";
    std::string payload;
    while (payload.size() < 64 * 1024) payload += piece;
    return payload;
}

// The child: counts on from what the file holds, flushing every step, and reports each counter whose
// flush returned through the pipe, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& directory, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Preferences store(directory);
    for (std::int32_t counter = store.GetInt("counter") + 1; counter < 1'000'000; ++counter) {
        store.SetInt("counter", counter);
        store.SetString("payload", PayloadFor(counter));
        store.SetFloat("half", static_cast<float>(counter) / 2);
        if (!store.Flush()) ::_exit(2);
        if (::write(report, &counter, sizeof counter) != sizeof counter) ::_exit(3);
    }
    ::_exit(0);
}

// The counters the child reported before it died, in order.
std::vector<std::int32_t> ReadReports(int report) {
    std::vector<std::int32_t> counters;
    std::int32_t counter = 0;
    while (::read(report, &counter, sizeof counter) == sizeof counter) counters.push_back(counter);
    return counters;
}

// The child's lines would interleave with the test's output; the parent checks the log itself.
class QuietLog {
public:
    QuietLog() : _echo(support::PlatformLog::SetEcho(false)) {}
    ~QuietLog() { support::PlatformLog::SetEcho(_echo); }

private:
    bool _echo;
};

TEST(PreferencesCrash, AKilledWriterAlwaysLeavesTheLastOrThePreviousCompleteState) {
    constexpr int ROUNDS = 40;
    // Bounds the test's length on slow machines; it is not a measurement.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    TemporaryDirectory temp;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    const QuietLog quiet;
    std::int32_t lastSeen = 0;
    int rounds = 0;

    for (; rounds < ROUNDS && std::chrono::steady_clock::now() < giveUpAt; ++rounds) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteUntilKilled(temp.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        // Let the child commit at least one state, then kill it at a random moment.
        std::int32_t first = 0;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "round " << rounds;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;
        std::vector<std::int32_t> reports = ReadReports(pipeEnds[0]);
        ::close(pipeEnds[0]);
        const std::int32_t lastReported = reports.empty() ? first : reports.back();

        support::PlatformLog::Capture log;
        Preferences store(temp.Path());
        ASSERT_TRUE(log.Lines().empty()) << "round " << rounds << ": " << log.Lines().front().text;
        const std::int32_t counter = store.GetInt("counter");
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
