/*
 * Puts the save path in awkward surroundings: something there that is no proper save file,
 * leftovers of other writers, and a second process saving to the same place. Loading has to refuse
 * with an error that names the file and must leave it alone. Saving has to clear abandoned
 * temporary files without touching one that a live writer holds, which is what lets two processes
 * work side by side.
 */
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "metagen/persist/Persister.h"
#include "metagen/persist/SaveFixtures.h"
#include "metagen/persist/TemporaryFileLock.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/HostileFiles.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"
#include "support/process/KilledWriter.h"

namespace metagen {
namespace {

using support::testing::TemporaryDirectory;
using testing::SaveForCounter;
using testing::TEST_PASSWORD;
using testing::TestKeys;

class PersisterHostile : public ::testing::TestWithParam<support::testing::HostileCase> {
protected:
    support::testing::QuietPlatformLog quiet;
};

TEST_P(PersisterHostile, ASaveFileThatIsNoneIsAnIoErrorNamingItAndStaysAsItWas) {
    TemporaryDirectory temp;
    const std::string path = temp / "kek";
    support::testing::MakeHostileFile(GetParam().kind, path, Persister::MAX_SAVE_FILE_BYTES);
    // A description of what is at the path, taken before the load, so that the last check can tell
    // whether loading moved, changed or removed it.
    const std::string was = support::testing::WhatIsAt(path);
    game::DataSave loaded;
    const PersistError result = Persister::LoadFromFile(loaded, path, TEST_PASSWORD, TestKeys());
    EXPECT_EQ(result.Code, PersistCode::IO_ERR) << result;
    // The path is expected in quotes behind the words save file, so that a player's log shows
    // which file was refused.
    EXPECT_NE(result.Description.find("save file '" + path + "'"), std::string::npos) << result;
    EXPECT_NE(result.Description.find(GetParam().errorFragment), std::string::npos) << result;
    EXPECT_EQ(support::testing::WhatIsAt(path), was);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersisterHostile,
                         ::testing::ValuesIn(support::testing::NonJsonHostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PersisterFiles, ASaveFileIsPrivateToTheUser) {
    support::testing::QuietPlatformLog quiet;
    TemporaryDirectory temp;
    ASSERT_TRUE(Persister::SaveToFile(SaveForCounter(1, 2), temp / "kek", TEST_PASSWORD, TestKeys()).IsOk());
    struct stat info {};
    ASSERT_EQ(::stat((temp / "kek").c_str(), &info), 0);
    // The mask 0077 covers the group and other bits. Mode 0600 gives 0 and passes, while 0644
    // gives 044 and fails.
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(PersisterFiles, ALeftoverHeldByALiveWriterIsKeptAndRemovedOnceItIsAbandoned) {
    support::testing::QuietPlatformLog quiet;
    TemporaryDirectory temp;
    // Both names follow the pattern of a temporary file for kek, the save path with .~ and a
    // number, so a save treats both as possible leftovers.
    const std::string held = temp / "kek.~0.25";
    const std::string abandoned = temp / "kek.~0.5";
    support::testing::WriteText(abandoned, "interrupted");
    {
        // Makes the file at the held path, which the test itself does not write, and keeps it
        // locked until the scope ends, as a running writer would.
        const TemporaryFileLock writer(held);
        ASSERT_TRUE(
            Persister::SaveToFile(SaveForCounter(1, 2), temp / "kek", TEST_PASSWORD, TestKeys()).IsOk());
        EXPECT_EQ(temp.Names(), (std::vector<std::string>{"kek", "kek.~0.25"}));
    }
    // The lock was released at the end of the scope, so the held file now counts as abandoned and
    // must be gone after this save.
    ASSERT_TRUE(Persister::SaveToFile(SaveForCounter(2, 2), temp / "kek", TEST_PASSWORD, TestKeys()).IsOk());
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"kek"});
}

// Two processes each save the same file again and again while the other does.
TEST(PersisterFiles, TwoProcessesSavingOneFileSideBySideAllSucceed) {
    support::testing::QuietPlatformLog quiet;
    TemporaryDirectory temp;
    const std::string path = temp / "kek";
    constexpr int SAVES = 80;
    std::vector<pid_t> children;
    for (std::uint32_t writer = 1; writer <= 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child asks the kernel to kill it when its parent dies, so an aborted test leaves no
        // process writing in the directory.
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Failures are counted because a gtest assertion would be recorded only in the child's
            // own memory. The count travels as the exit status, which has eight bits; 80 saves
            // fit.
            int failures = 0;
            for (int save = 0; save < SAVES; ++save)
                if (!Persister::SaveToFile(SaveForCounter(writer, 20), path, TEST_PASSWORD, TestKeys())
                         .IsOk())
                    ++failures;
            ::_exit(failures);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status has a meaning only if the child ended by itself and not by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in one writer";
    }
    game::DataSave loaded;
    ASSERT_TRUE(Persister::LoadFromFile(loaded, path, TEST_PASSWORD, TestKeys()).IsOk());
    // Either writer may have been last, so the test asks for a whole save and not for a certain
    // counter.
    EXPECT_TRUE(testing::IsWholeSave(loaded, 20));
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"kek"});
}

}  // namespace
}  // namespace metagen
