/*
 * Starts the real game on a data directory whose preferences file is bad, once for each hostile
 * case. The game must still run its frames, report the damage, keep the old file under another
 * name and put a fresh one in its place.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "engine/platform/Preferences.h"
#include "support/io/HostileFiles.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using engine::Preferences;
using support::testing::HostileCase;
using support::testing::TemporaryDirectory;

struct GameRun {
    // Stays -1 if the pipe cannot be opened.
    int exitCode = -1;
    std::string output;  // standard output and standard error
};

GameRun RunHeadless(const std::string& dataDir) {
    // The quotes keep a path with spaces in one piece. popen reads standard output only, so 2>&1
    // is what brings the log into the result.
    const std::string command = std::string("'") + DRIFTWOOD_PATH +
                                "' --headless --frames 3 --seed 1 --data-dir '" + dataDir +
                                "' 2>&1 < /dev/null";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk;
    // The last chunk is usually short and has no closing zero, so the count says how much to
    // append.
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        run.output.append(chunk.data(), got);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class HostilePreferencesAtStart : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePreferencesAtStart, TheGameStartsWithAFreshStoreKeepsTheFileAsideAndLogsIt) {
    TemporaryDirectory dataDir;
    const std::string path = dataDir / std::string(Preferences::FILE_NAME);
    support::testing::MakeHostileFile(GetParam().kind, path, Preferences::MAX_FILE_BYTES);
    // Taken before the run, because the game moves the file.
    const std::string was = support::testing::WhatIsAt(path);

    const GameRun run = RunHeadless(dataDir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("frames run: 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Preferences file '" + path + "' is damaged"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam().errorFragment), std::string::npos) << run.output;

    // rfind from position 0 matches only at the start of a name, so the kept file may carry more
    // text after the suffix.
    std::string keptAside;
    for (const std::string& name : dataDir.Names())
        if (name.rfind(std::string(Preferences::FILE_NAME) + std::string(Preferences::DAMAGED_SUFFIX), 0) ==
            0)
            keptAside = name;
    ASSERT_FALSE(keptAside.empty()) << run.output;
    EXPECT_EQ(support::testing::WhatIsAt(dataDir / keptAside), was);
    EXPECT_NE(support::testing::WhatIsAt(path), was);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePreferencesAtStart,
                         ::testing::ValuesIn(support::testing::HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
