// What the game leaves in and around its data directory: one process at a time, no leftovers of a
// killed run, and every file it makes private to the user whatever the umask.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::ReadAll;
namespace fs = std::filesystem;

class DataDirectoryUse : public ::testing::Test {
protected:
    // Stays first: `data` is built from it and `lock` from `data`, in the order of declaration.
    support::testing::TemporaryDirectory temp;
    std::string data = temp.Path() + "/data";
    std::string lock = data + "/driftwood.lock";

    // `environment` is shell text placed before the command. The short run is enough to create the
    // directory's files and end normally.
    GameRunResult Headless(const std::string& environment = "") {
        return Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}, environment);
    }
};

// True while some process holds the lock file's lock.
bool Held(const std::string& path) {
    // A lock file that does not exist yet counts as not held, so callers can poll before the game
    // has made it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes the call return at once instead of waiting for the holder. If the lock was
    // free, this call has taken it, and closing the descriptor gives it back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// A game started in the background that plays on until killed (at the latest when this goes).
struct BackgroundGame {
    // -1 means that there is no process.
    pid_t pid = -1;
    BackgroundGame(const support::testing::TemporaryDirectory& temp, const std::string& data) {
        const std::string pidFile = temp.Path() + "/first.pid";
        // The shell puts the game in the background and writes its process id, $!, to the file
        // before it ends, so the id can be read as soon as system returns. The quotes keep paths
        // with spaces in one piece.
        if (std::system(("'" + std::string(DRIFTWOOD_PATH) +
                         "' --headless --autoplay --levels 1000 --data-dir '" + data +
                         "' >/dev/null 2>&1 & echo $! > '" + pidFile + "'")
                            .c_str()) == 0)
            pid = std::stoi(ReadAll(pidFile));
    }
    // Also runs when an ASSERT leaves the test early, so the game does not outlive it.
    ~BackgroundGame() { Kill(); }
    void Kill() {
        // The test for a positive id matters: kill with -1 would signal every process the user may
        // signal.
        if (pid > 0) ::kill(pid, SIGKILL);
        // Forgotten after the kill, so that the destructor does not send a second signal to an id
        // the system may have given to another process.
        pid = -1;
    }
    // Signal 0 delivers nothing and only asks whether the process exists.
    bool Running() const { return pid > 0 && ::kill(pid, 0) == 0; }
};

TEST_F(DataDirectoryUse, ASecondGameOnTheSameDirectorySaysItIsRunningThereAndGoesNoFurther) {
    ASSERT_EQ(Headless().exitCode, 0);
    BackgroundGame first(temp, data);
    ASSERT_GT(first.pid, 0);
    // Starting the process does not mean that it has the lock yet. At 10 ms a look, 3000 looks
    // wait about 30 seconds before giving up.
    for (int look = 0; !Held(lock); ++look) {
        ASSERT_TRUE(first.Running()) << "the first game ended before it held the directory";
        ASSERT_LT(look, 3000) << "the first game never held the directory";
        ::usleep(10'000);
    }

    // Runs to its end while the first game is still alive; only then is the first one killed.
    const GameRunResult second = Headless();
    first.Kill();
    EXPECT_EQ(second.exitCode, 1);
    // Compared whole, so any further line on the error output fails.
    EXPECT_EQ(second.err, "driftwood: the game is already running on the data directory " + data +
                              " (another process holds " + lock + ")\n");
    EXPECT_EQ(second.out, "");

    // The kill let the lock go with the process.
    while (Held(lock)) ::usleep(10'000);
    const GameRunResult after = Headless();
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

TEST_F(DataDirectoryUse, TemporariesAKilledRunLeftAreRemovedAtStartAndOnesBeingWrittenStay) {
    fs::create_directories(data);
    // The three files differ in name and lock only: this one has the pattern of a temporary and
    // nobody holds it, the second has the pattern and is locked below, the third lacks the
    // pattern.
    const std::string left = data + "/preferences.json.tmp-8021467345298174553";
    const std::string writing = data + "/preferences.json.tmp-17";
    const std::string notOurs = data + "/notes.tmp-draft";
    // The JSON is cut off, like a write that was interrupted.
    for (const std::string& path : {left, writing, notOurs}) std::ofstream(path) << "{\"coins\": 3";
    const int fd = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The lock is held across the run, standing in for another writer. It belongs to this open
    // descriptor, so the game's own attempt on the file is refused, and O_CLOEXEC keeps the
    // descriptor from being inherited by the game.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    const GameRunResult run = Headless();
    ::close(fd);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(left));
    EXPECT_NE(run.err.find("Removed a temporary file an earlier run left: " + left), std::string::npos);
    EXPECT_TRUE(fs::exists(writing)) << "another process is writing it";
    EXPECT_TRUE(fs::exists(notOurs));
}

TEST_F(DataDirectoryUse, EveryFileTheGameMakesIsPrivateToTheUserUnderAnOpenUmask) {
    const std::string shot = temp.Path() + "/out/shot.png";
    const std::string recording = temp.Path() + "/out/run.json";
    fs::create_directories(temp.Path() + "/out");
    // With umask 000 nothing is taken from the mode a program asks for, so the files show exactly
    // the permissions the game requested.
    ASSERT_EQ(Driftwood(temp,
                        {"--headless", "--autoplay", "--levels", "1", "--seed", "2", "--data-dir", data,
                         "--record", recording},
                        "umask 000;")
                  .exitCode,
              0);
    // A picture needs real drawing, so this run is not headless; SDL's offscreen driver and
    // software OpenGL let it work without a display.
    ASSERT_EQ(Driftwood(temp, {"--screenshot", shot, "--frames", "30", "--data-dir", data},
                        "umask 000; SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 LIBGL_ALWAYS_SOFTWARE=1")
                  .exitCode,
              0);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path() + "/out"))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    // Keeps the loop below from passing because there was little or nothing to check.
    EXPECT_GE(files.size(), 4u) << "the shot, the recording, the preferences and the lock";
    for (const std::string& file : files) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
        // anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
}

}  // namespace
