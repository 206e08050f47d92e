/*
 * Saves and loads real files and checks the code, the byte count, the wording and the log line of
 * each outcome. A save first writes a temporary file and then moves it over the save path, so the
 * failure cases block either the write or the move and expect the earlier content to survive. Most
 * tests go through the Save and Load helpers, which fix the path and keys; those that need to
 * choose the temporary path call DoSaveToFile directly.
 */
#include "metagen/persist/Persister.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "metagen/persist/SaveFixtures.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/FileSystem.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"

namespace metagen {
namespace {

using support::testing::ReadText;
using support::testing::TemporaryDirectory;
using support::testing::WriteText;
using testing::FRESH_SAVE_CIPHERTEXT;
using testing::SaveForCounter;
using testing::TEST_PASSWORD;
using testing::TestKeys;

class PersisterTest : public ::testing::Test {
protected:
    void SetUp() override { support::Log::Reset(); }
    void TearDown() override {
        support::Log::Reset();
        support::PlatformLog::SetEcho(_echo);
    }

    PersistError Save(const game::DataSave& save, const std::string& secret = TEST_PASSWORD) {
        return Persister::SaveToFile(save, SavePath(), secret, TestKeys());
    }
    PersistError Load(game::DataSave& save, const std::string& secret = TEST_PASSWORD) {
        return Persister::LoadFromFile(save, SavePath(), secret, TestKeys());
    }
    std::string SavePath() const { return temp / "kek"; }
    // Searches the history since SetUp cleared it, so a match comes from the running test.
    bool Logged(const std::string& text) const {
        return support::Log::GetHistory().find(text) != std::string::npos;
    }

    TemporaryDirectory temp;

private:
    bool _echo = support::PlatformLog::SetEcho(false);
};

TEST_F(PersisterTest, AFreshSaveIsStoredAsItsSixteenCipherBytesAndReadBack) {
    // The 13 bytes reported are the document before encryption. The file holds 16, since the
    // cipher works in whole 16-byte blocks.
    const PersistError saved = Save(game::DataSave{});
    EXPECT_EQ(saved.ToString(), "OK, 13 bytes");
    const std::string file = ReadText(SavePath());
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.end()), FRESH_SAVE_CIPHERTEXT);
    EXPECT_TRUE(Logged("Saved to file: " + SavePath() + ", OK, 13 bytes\n"));

    // Loads into a record that is already filled, to show that reading replaces the old content:
    // the id and the items must be empty afterwards.
    game::DataSave loaded = SaveForCounter(5, 2);
    const PersistError read = Load(loaded);
    EXPECT_EQ(read.ToString(), "OK, 13 bytes");
    EXPECT_TRUE(loaded.local->ext_id.empty());
    EXPECT_TRUE(loaded.local->items.empty());
    EXPECT_TRUE(Logged("Loading from file: " + SavePath() + "(OK, 13 bytes)\n"));
}

TEST_F(PersisterTest, ADocumentRoundTripsAndReportsItsLength) {
    const game::DataSave original = SaveForCounter(300, 40);
    const PersistError saved = Save(original);
    ASSERT_TRUE(saved.IsOk()) << saved;
    EXPECT_EQ(support::FileSystem::ReadAll(SavePath()).size() % 16, 0u);
    game::DataSave loaded;
    const PersistError read = Load(loaded);
    ASSERT_TRUE(read.IsOk()) << read;
    // Both directions report the length of the document, not of the file, so the two numbers match
    // even though the file is padded.
    EXPECT_EQ(read.Bytes, saved.Bytes);
    EXPECT_TRUE(testing::IsWholeSave(loaded, 40));
    EXPECT_EQ(loaded.local->player.id, 300u);
}

TEST_F(PersisterTest, AnEmptySecretTouchesNothingWhenSavingAndIsRefusedWhenLoading) {
    const PersistError saved = Save(game::DataSave{}, "");
    EXPECT_EQ(saved.ToString(), "NO_SECRET(secret is empty)");
    EXPECT_TRUE(temp.Names().empty());

    // A file has to exist first. Without one, loading would answer NO_FILE and not get as far as
    // the secret.
    ASSERT_TRUE(Save(game::DataSave{}).IsOk());
    game::DataSave loaded;
    EXPECT_EQ(Load(loaded, "").ToString(), "NO_SECRET(Sekret is empty)");
}

// One row of the load table: what to put at the save path, the secret to read it with, and the
// answer expected.
struct LoadCase {
    const char* name;
    std::string fileContent;  // written to the save path unless absent
    bool absent;
    std::string secret;
    PersistCode code;
    std::string description;  // a part of it
};

// Takes the parameter through WithParamInterface because PersisterTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class PersisterLoad : public PersisterTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PersisterLoad, AnswersTheCodeAndDescription) {
    const LoadCase& c = GetParam();
    if (!c.absent) WriteText(SavePath(), c.fileContent);
    game::DataSave loaded;
    const PersistError result = Load(loaded, c.secret);
    EXPECT_EQ(result.Code, c.code) << result;
    EXPECT_EQ(result.Bytes, 0);
    if (c.description.empty())
        EXPECT_EQ(result.Description, "");
    else
        EXPECT_NE(result.Description.find(c.description), std::string::npos) << result;
    // The log line carries the same text as the returned result, for failures as for successes.
    EXPECT_TRUE(Logged("Loading from file: " + SavePath() + "(" + result.ToString() + ")"));
}

std::string FreshSaveFile() {
    return {FRESH_SAVE_CIPHERTEXT.begin(), FRESH_SAVE_CIPHERTEXT.end()};
}

// The codes show how far a load gets. A missing file is reported before the secret is looked at.
// 17 bytes, one more than a block, fail the length check with IO_ERR. A wrong password or an empty
// file passes that check, as 0 is also a whole number of blocks, and fails in the reader with
// DATA_ERR.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersisterLoad,
    ::testing::Values(LoadCase{"MissingFile", "", true, TEST_PASSWORD, PersistCode::NO_FILE, "/kek"},
                      LoadCase{"MissingFileEmptySecret", "", true, "", PersistCode::NO_FILE, "/kek"},
                      LoadCase{"SeventeenBytes", FreshSaveFile() + "x", false, TEST_PASSWORD,
                               PersistCode::IO_ERR,
                               "ciphertext of 17 bytes is not a whole number of 16-byte blocks"},
                      LoadCase{"AnotherPassword", FreshSaveFile(), false, "another password",
                               PersistCode::DATA_ERR, "MsgPackDataReader read error: "},
                      LoadCase{"EmptyFile", "", false, TEST_PASSWORD, PersistCode::DATA_ERR,
                               "MsgPackDataReader read error: FAIL_READ"},
                      LoadCase{"TruncatedDocument", FreshSaveFile().substr(0, 0) + std::string(16, '\0'),
                               false, TEST_PASSWORD, PersistCode::DATA_ERR,
                               "MsgPackDataReader read error: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersisterTest, OtherDeploymentKeysCannotReadTheFile) {
    ASSERT_TRUE(Save(SaveForCounter(1, 1)).IsOk());
    // A copy of the right keys with a single field changed, so the failure can be put down to
    // VIKey; the password stays the same.
    AesKeys other = TestKeys();
    other.VIKey = "an0ther-vi-key!!";
    game::DataSave loaded;
    EXPECT_EQ(Persister::LoadFromFile(loaded, SavePath(), TEST_PASSWORD, other).Code, PersistCode::DATA_ERR);
}

TEST_F(PersisterTest, ADirectoryAtTheSavePathCannotBeRead) {
    // The path exists but cannot be read as a file, so the answer must be IO_ERR and not NO_FILE.
    support::FileSystem::CreateDirectories(SavePath());
    game::DataSave loaded;
    const PersistError result = Load(loaded);
    EXPECT_EQ(result.Code, PersistCode::IO_ERR) << result;
    EXPECT_NE(result.Description.find(SavePath()), std::string::npos) << result;
}

TEST_F(PersisterTest, ASuccessfulSaveLeavesNoTemporaryFilesNotEvenThoseOfEarlierCrashes) {
    // The first two names begin with the save file's name and .~, which marks them as leftovers
    // whatever follows the number. The third belongs to another file name and must stay.
    WriteText(temp / "kek.~0.25", "left by a crash");
    WriteText(temp / "kek.~0.5.bak", "left by an older build");
    WriteText(temp / "other.~0.5", "not ours");
    ASSERT_TRUE(Save(SaveForCounter(1, 3)).IsOk());
    ASSERT_TRUE(Save(SaveForCounter(2, 3)).IsOk());
    EXPECT_EQ(temp.Names(), (std::vector<std::string>{"kek", "other.~0.5"}));
}

TEST_F(PersisterTest, CreatesMissingDirectoriesOfBothPaths) {
    const std::string path = temp / "a/b/kek";
    // Calls DoSaveToFile because SaveToFile picks the temporary name itself, while this test needs
    // the temporary file in a directory other than the target's.
    const PersistError result =
        Persister::DoSaveToFile(SaveForCounter(1, 1), path, temp / "c/kek.tmp", TEST_PASSWORD, TestKeys());
    ASSERT_TRUE(result.IsOk()) << result;
    EXPECT_TRUE(support::FileSystem::Exists(path));
    EXPECT_TRUE(support::FileSystem::Exists(temp / "c"));
    // The temporary file was moved to the save path, not copied, so only its directory remains.
    EXPECT_FALSE(support::FileSystem::Exists(temp / "c/kek.tmp"));
}

// Each way a write fails before the replacement leaves the previous save file as it was.
struct FailedWrite {
    const char* name;
    PersistCode code;
    std::string description;  // a part of it
};

class PersisterFailedWrite : public PersisterTest, public ::testing::WithParamInterface<FailedWrite> {
protected:
    // Sets up the obstacle that belongs to the case's name and then runs one save against it. The
    // names must match the rows of the table below; an unknown name would set up nothing and run
    // an ordinary save.
    PersistError Attempt(const std::string& which) {
        game::DataSave save = SaveForCounter(2, 5);
        std::string temporary = temp / "kek.~tmp";
        // Without its local record the document cannot be serialized, so this case fails before
        // any cipher or file work matters.
        if (which == "Serialization") save.local = nullptr;
        if (which == "TemporaryIsADirectory") {
            // Named without kek.~ so that the leftover check, which looks for that text, does not
            // trip over the test's own directory.
            temporary = temp / "temporary-directory";
            support::FileSystem::CreateDirectories(temporary);
        }
        if (which == "TemporaryDirectoryBlocked") {
            // A plain file stands where the temporary file's parent directory should be, so the
            // path cannot be opened or created.
            WriteText(temp / "blocker", "");
            temporary = temp / "blocker/kek.~tmp";
        }
        // Writes to /dev/full fail with the no space error, which gives a full disk without
        // filling one.
        if (which == "DiskFull") {
            // Through a link, so that removing the failed temporary removes the link, not the device.
            ::symlink("/dev/full", temporary.c_str());
        }
        return Persister::DoSaveToFile(save, SavePath(), temporary, TEST_PASSWORD, TestKeys());
    }
};

TEST_P(PersisterFailedWrite, KeepsThePreviousSaveFile) {
    // Stores counter 1, while the failing attempt saves counter 2, so a file that was replaced
    // after all could not look the same.
    ASSERT_TRUE(Save(SaveForCounter(1, 5)).IsOk());
    const std::string before = ReadText(SavePath());
    const PersistError result = Attempt(GetParam().name);
    EXPECT_EQ(result.Code, GetParam().code) << result;
    EXPECT_NE(result.Description.find(GetParam().description), std::string::npos) << result;
    EXPECT_EQ(result.Bytes, 0);
    EXPECT_EQ(ReadText(SavePath()), before);
    // A failed write also has to clean up its temporary file, or it would stay until a later save
    // succeeds.
    for (const std::string& name : temp.Names()) EXPECT_EQ(name.find("kek.~"), std::string::npos) << name;
}

// A full disk has its own code, apart from the general IO_ERR, so callers can tell it from a
// blocked path. A document that cannot be serialized counts as DATA_ERR, because no file is at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersisterFailedWrite,
    ::testing::Values(FailedWrite{"Serialization", PersistCode::DATA_ERR, "Data write error: GENERIC"},
                      FailedWrite{"TemporaryIsADirectory", PersistCode::IO_ERR,
                                  "IO write error: Can't create file: "},
                      FailedWrite{"TemporaryDirectoryBlocked", PersistCode::IO_ERR, "Not a directory"},
                      FailedWrite{"DiskFull", PersistCode::IO_ERR_DISK_FULL, "IO write error: cannot write"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersisterTest, ThePreviousFileStaysWhenTheReplacementItselfFails) {
    // A non-empty directory at the save path cannot be renamed over.
    support::FileSystem::CreateDirectories(SavePath());
    WriteText(temp / "kek/inside", "kept");
    const PersistError result = Save(SaveForCounter(1, 1));
    // Here the temporary file is written and the move fails. The pattern below accepts the number
    // as 0, as 0.25 or as 1.5e-05, since a very small one may be printed with an exponent.
    EXPECT_EQ(result.Code, PersistCode::IO_ERR) << result;
    // The temporary file is the save path + ".~" + a random number in [0, 1).
    EXPECT_THAT(result.Description, ::testing::ContainsRegex("IO write error: cannot move '" + SavePath() +
                                                             R"(\.~(0|0\.[0-9]+|[0-9.]+e-[0-9]+)' to ')"))
        << result;
    EXPECT_EQ(ReadText(temp / "kek/inside"), "kept");
    // The temporary file is removed after a failed move too, not just after a failed write.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"kek"});
}

}  // namespace
}  // namespace metagen
