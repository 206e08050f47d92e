/*
 * Checks where DataDirectory puts the game's data and how it creates that directory. Locate is
 * tested as a choice among three strings given as arguments, so its table needs no environment or
 * real paths. Path is tested against the real file system, steered by the static override or by
 * XDG_DATA_HOME, both of which a test must put back because they outlast it.
 */
#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"

namespace engine {
namespace {

using support::testing::TemporaryDirectory;
using support::testing::WriteText;

// A null pointer stands for a variable that is not set, an empty string for one set to nothing.
// For the override, empty means that there is none.
struct Location {
    const char* name;
    const char* overridePath;
    const char* xdgDataHome;
    const char* home;
    std::optional<std::string> expected;  // nothing: no place can be found
};

class DataDirectoryLocate : public ::testing::TestWithParam<Location> {};

TEST_P(DataDirectoryLocate, PrefersTheOverrideThenXdgThenHome) {
    const Location& location = GetParam();
    if (location.expected) {
        EXPECT_EQ(DataDirectory::Locate(location.overridePath, location.xdgDataHome, location.home),
                  *location.expected);
    } else {
        EXPECT_THROW(DataDirectory::Locate(location.overridePath, location.xdgDataHome, location.home),
                     support::IoError);
    }
}

// An override is used as it stands, even when relative, while the other two get a subdirectory
// added. An XDG value that is empty or relative is passed over in favour of the home directory,
// and with no usable home either, Locate throws.
INSTANTIATE_TEST_SUITE_P(
    Table, DataDirectoryLocate,
    ::testing::Values(Location{"OverrideWins", "/games/save", "/xdg", "/home/u", "/games/save"},
                      Location{"RelativeOverrideKept", "save", "/xdg", "/home/u", "save"},
                      Location{"Xdg", "", "/xdg", "/home/u", "/xdg/driftwood"},
                      Location{"RelativeXdgIgnored", "", "xdg", "/home/u", "/home/u/.local/share/driftwood"},
                      Location{"EmptyXdgIgnored", "", "", "/home/u", "/home/u/.local/share/driftwood"},
                      Location{"NoXdg", "", nullptr, "/home/u", "/home/u/.local/share/driftwood"},
                      Location{"XdgWithoutHome", "", "/xdg", nullptr, "/xdg/driftwood"},
                      Location{"NothingSet", "", nullptr, nullptr, std::nullopt},
                      Location{"EmptyHome", "", "relative", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class DataDirectoryPath : public ::testing::Test {
protected:
    // The override is static, so left in place it would send later tests to a temporary directory
    // that is already deleted.
    void TearDown() override { DataDirectory::SetOverride(""); }
    TemporaryDirectory temp;
};

TEST_F(DataDirectoryPath, CreatesTheOverriddenDirectoryPrivatelyOnFirstUse) {
    // Several levels are missing here, so Path has to create the parents too.
    const std::string wanted = temp / "deep/er/driftwood";
    DataDirectory::SetOverride(wanted);
    EXPECT_FALSE(support::FileSystem::Exists(wanted)) << "setting the override touches nothing";
    EXPECT_EQ(DataDirectory::Path(), wanted);
    struct stat info {};
    ASSERT_EQ(::stat(wanted.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits and leaves the permissions: full access for the owner,
    // none for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(DataDirectoryPath, FollowsXdgDataHomeWithoutAnOverride) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before the variable is changed, since setenv may invalidate the pointer that getenv
    // returned.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
    DataDirectory::SetOverride("");
    // Called while the variable points at the temporary directory; the checks wait until the
    // environment is restored.
    const std::string path = DataDirectory::Path();
    // A variable that was unset is removed again, because unset and empty are different states.
    if (saved)
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, temp / "driftwood");
    EXPECT_TRUE(support::FileSystem::Exists(temp / "driftwood"));
}

TEST_F(DataDirectoryPath, AFailureNamesThePathAndALaterCallTriesAgain) {
    // A plain file stands where a parent directory is needed, so creating the directory fails.
    WriteText(temp / "blocker", "");
    DataDirectory::SetOverride(temp / "blocker/driftwood");
    try {
        DataDirectory::Path();
        FAIL() << "no error";
    } catch (const support::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(temp / "blocker"), std::string::npos) << error.what();
    }
    // The override stays the same, so success now shows that the earlier failure was not
    // remembered.
    std::filesystem::remove(temp / "blocker");
    EXPECT_EQ(DataDirectory::Path(), temp / "blocker/driftwood");
}

}  // namespace
}  // namespace engine
