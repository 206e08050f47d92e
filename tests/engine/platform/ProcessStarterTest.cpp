#include "engine/platform/ProcessStarter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/io/FileSystem.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using support::testing::ReadText;
using support::testing::TemporaryDirectory;

TEST(StartProcess, PassesEveryArgumentUntouchedWithoutAShell) {
    TemporaryDirectory temp;
    const std::string output = temp / "argument";
    const std::string tricky = "a b;$(echo no) 'q' \"d\" `x` | > *";
    // The child writes its first argument and renames the file into place, so that it appears whole.
    ASSERT_TRUE(StartProcess(
        {"sh", "-c", "printf %s \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"", "sh", tricky, output}));
    // Waits for the child's result (bounded so that a broken child fails instead of hanging).
    for (int attempt = 0; attempt < 1000 && !support::FileSystem::Exists(output); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadText(output), tricky);
}

TEST(StartProcess, AnswersFalseAndNamesAProgramThatCannotStart) {
    support::PlatformLog::Capture log;
    EXPECT_FALSE(StartProcess({"driftwood-no-such-program"}));
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Cannot start 'driftwood-no-such-program'"));
    EXPECT_FALSE(StartProcess({}));
}

}  // namespace
}  // namespace engine
