/*
 * Checks how DeviceId derives a stable id from a machine id and a user id, and what it does when
 * no machine id can be found. Compute takes its sources as arguments: a list of files to try in
 * order, a data directory and a user. The tests point these at a temporary directory and compare
 * the resulting hashes. If none of the files holds an id, a random one is kept in the data
 * directory, so its survival between calls is checked as well as the log lines written when that
 * goes wrong.
 */
#include "engine/platform/DeviceId.h"

#include <gtest/gtest.h>

#include "engine/platform/DataDirectory.h"
#include "support/io/FileSystem.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using support::testing::ReadText;
using support::testing::TemporaryDirectory;
using support::testing::WriteText;

constexpr const char* MACHINE_ID = "0123456789abcdef0123456789abcdef";
// SHA-256 of "driftwood\n0123456789abcdef0123456789abcdef\n1000", computed outside this code base. The
// save file's password comes from this value: if it changes, players lose their saves.
constexpr const char* KNOWN_ID = "fdd7b7e5f178c81374386f3d23ea7937cb6b390e0313f6c2b74d24ddfdfc79c6";

class DeviceIdTest : public ::testing::Test {
protected:
    // Writes the same file at each call, so compute the id from one result before asking for the
    // next.
    DeviceId::Sources SourcesWith(const std::string& machineIdText, std::uint32_t userId = 1000) {
        WriteText(temp / "machine-id", machineIdText);
        return {{temp / "machine-id"}, temp / "data", userId};
    }
    std::string KeptIdPath() const { return temp / ("data/" + std::string(DeviceId::KEPT_ID_FILE)); }

    // The data directory has to exist beforehand for a random id to be kept; the test with a
    // missing directory shows what happens otherwise.
    void SetUp() override { support::FileSystem::CreateDirectories(temp / "data"); }
    TemporaryDirectory temp;
    support::PlatformLog::Capture log;
};

TEST_F(DeviceIdTest, IsTheHashOfApplicationMachineAndUser) {
    // The newline at the end of the file is not part of the id: the hash matches the one for the
    // bare 32 digits.
    const std::string id = DeviceId::Compute(SourcesWith(std::string(MACHINE_ID) + "\n"));
    EXPECT_EQ(id, KNOWN_ID);
    EXPECT_EQ(id.find(MACHINE_ID), std::string::npos);
    EXPECT_FALSE(support::FileSystem::Exists(KeptIdPath())) << "nothing is kept when the machine has an id";
}

TEST_F(DeviceIdTest, DiffersBetweenUsersAndMachines) {
    const std::string base = DeviceId::Compute(SourcesWith(MACHINE_ID, 1000));
    EXPECT_NE(DeviceId::Compute(SourcesWith(MACHINE_ID, 1001)), base);
    // One digit differs, the last, and that must be enough to change the result.
    EXPECT_NE(DeviceId::Compute(SourcesWith("0123456789abcdef0123456789abcdee", 1000)), base);
}

TEST_F(DeviceIdTest, SkipsMachineIdFilesThatHoldNoIdAndTakesTheNextOne) {
    WriteText(temp / "good", std::string(MACHINE_ID) + "\n");
    // In turn: nothing, a word, 31 digits, 33 characters, and an id on the second line after an
    // empty first one.
    const std::vector<std::string> unusable{"", "uninitialized\n", "0123456789abcdef0123456789abcde\n",
                                            "0123456789abcdef0123456789abcdefg\n",
                                            "\n0123456789abcdef0123456789abcdef\n"};
    for (const std::string& content : unusable) {
        WriteText(temp / "first", content);
        // A missing file comes first in the list, so it too must be passed over without an error.
        EXPECT_EQ(DeviceId::Compute({{temp / "missing", temp / "first", temp / "good"}, temp / "data", 1000}),
                  KNOWN_ID)
            << "first file holds '" << content << "'";
    }
}

TEST_F(DeviceIdTest, WithoutAMachineIdKeepsARandomIdInTheDataDirectory) {
    const DeviceId::Sources sources{{temp / "missing"}, temp / "data", 1000};
    const std::string id = DeviceId::Compute(sources);
    ASSERT_TRUE(support::FileSystem::Exists(KeptIdPath()));
    const std::string kept = ReadText(KeptIdPath());
    // Thirty-two hex digits and one closing character; the next check finds the first character
    // that is not a hex digit at index 32, the last.
    ASSERT_EQ(kept.size(), 33u);
    EXPECT_EQ(kept.find_first_not_of("0123456789abcdef"), 32u);

    EXPECT_EQ(DeviceId::Compute(sources), id) << "the kept id gives the same device id again";
    // The kept text is written out as a machine id file and gives the same hash, so both kinds of
    // id go through the same steps.
    EXPECT_EQ(DeviceId::Compute(SourcesWith(kept)), id) << "the kept id stands in for the machine id";
    EXPECT_EQ(id.find(kept.substr(0, 32)), std::string::npos);

    // An empty data directory makes Compute draw a new random id, so the result must differ for
    // the same user.
    TemporaryDirectory other;
    EXPECT_NE(DeviceId::Compute({{temp / "missing"}, other.Path(), 1000}), id);
    // Having no machine id is a normal situation and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DeviceIdTest, AMalformedKeptIdIsReplacedAndLogged) {
    WriteText(KeptIdPath(), "not an id\n");
    const DeviceId::Sources sources{{temp / "missing"}, temp / "data", 1000};
    const std::string id = DeviceId::Compute(sources);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, KeptIdPath()));
    EXPECT_EQ(ReadText(KeptIdPath()).size(), 33u);
    // The second call must read the replacement from the file; drawing another random id would
    // change the result.
    EXPECT_EQ(DeviceId::Compute(sources), id);
}

TEST_F(DeviceIdTest, AnIdThatCannotBeKeptStillAnswersAndSaysItHoldsForThisRunOnly) {
    // The directory is missing and is not created, so the random id has nowhere to go, yet a full
    // hash of 64 digits still comes back.
    const std::string id = DeviceId::Compute({{temp / "missing"}, temp / "no-such-directory", 1000});
    EXPECT_EQ(id.size(), 64u);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "holds for this run only"));
}

TEST(DeviceIdCurrent, IsStableForTheProcess) {
    TemporaryDirectory temp;
    // Set before the first use of Current here, so that an id kept under DataDirectory::Path would
    // land in the temporary directory.
    DataDirectory::SetOverride(temp.Path());
    const std::string& id = DeviceId::Current();
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Computing afresh from the system's sources must agree with Current, so the override has to
    // stay in place until after this line.
    EXPECT_EQ(DeviceId::Current(), DeviceId::Compute(DeviceId::SystemSources()));
    DataDirectory::SetOverride("");
}

}  // namespace
}  // namespace engine
