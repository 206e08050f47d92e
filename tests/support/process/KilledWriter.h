#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>

#include "support/log/PlatformLog.h"

namespace support::testing {

// Crash tests: a child process writes state after state, reporting through a pipe the counter of
// every state its write call has completed, and is killed with SIGKILL at a random moment.
//
// Runs one such round. `writeUntilKilled(report)` runs in the child: it must write each completed
// counter (std::uint32_t) to the file descriptor `report` and never return (_exit on failure).
// Once the child has reported its first counter, the parent waits up to maxDelay and kills it.
// Answers, in lastReported, the last counter the child reported. Failures are fatal test failures:
// call it inside ASSERT_NO_FATAL_FAILURE.
inline void KillWriterAtRandom(const std::function<void(int report)>& writeUntilKilled,
                               std::chrono::microseconds maxDelay, std::mt19937& random,
                               std::uint32_t& lastReported) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that failed half-way
        writeUntilKilled(pipeEnds[1]);
        ::_exit(4);
    }
    ::close(pipeEnds[1]);

    std::uint32_t counter = 0;
    ASSERT_EQ(::read(pipeEnds[0], &counter, sizeof counter), static_cast<ssize_t>(sizeof counter))
        << "the child reported no completed write";
    std::uniform_int_distribution<std::int64_t> delay(0, maxDelay.count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;

    lastReported = counter;
    while (::read(pipeEnds[0], &counter, sizeof counter) == sizeof counter) lastReported = counter;
    ::close(pipeEnds[0]);
}

// Writes a completed counter to the parent; the child gives up when the pipe is gone.
inline void ReportCompleted(int report, std::uint32_t counter) {
    if (::write(report, &counter, sizeof counter) != sizeof counter) ::_exit(3);
}

// The child's log lines would interleave with the test's output; the parent checks the log itself.
class QuietPlatformLog {
public:
    QuietPlatformLog() : _echo(PlatformLog::SetEcho(false)) {}
    ~QuietPlatformLog() { PlatformLog::SetEcho(_echo); }
    QuietPlatformLog(const QuietPlatformLog&) = delete;
    QuietPlatformLog& operator=(const QuietPlatformLog&) = delete;

private:
    bool _echo;
};

}  // namespace support::testing
