/*
 * Runs the FileSystem calls on real files in temporary directories and checks the outcome with
 * stat, ReadText or FileSystem's own queries. Expected failures mostly go through MessageOf, which
 * turns a raised IoError into its text, so that a test can search it for the path and the system's
 * reason. A full disk is imitated with the Linux device /dev/full, and the tests of RandomFileName
 * and DirectoryOf touch no files.
 */
#include "support/io/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"

namespace support {
namespace {

using testing::ReadText;
using testing::TemporaryDirectory;
using testing::WriteText;

// Runs the action and answers the text of the IoError it raises. When nothing is raised it records
// a failure but lets the test go on; an exception of another type is not caught here and reaches
// the test framework.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const IoError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no IoError raised";
    return "";
}

TEST(FileSystem, CreateDirectoriesMakesEveryMissingLevelWithTheModeAndAcceptsExistingOnes) {
    TemporaryDirectory temp;
    // The doubled slash has to count as one separator, which the stat of "a/b/c" below confirms.
    const std::string deep = temp / "a/b//c";
    FileSystem::CreateDirectories(deep, 0700);
    // This time every level is already there, and the call must return without raising.
    FileSystem::CreateDirectories(deep, 0700);
    struct stat info {};
    ASSERT_EQ(::stat((temp / "a/b/c").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits. A usual umask such as 022 takes nothing away from 0700,
    // so the mode arrives whole.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(FileSystem, CreateDirectoriesNamesThePathThatAFileBlocks) {
    TemporaryDirectory temp;
    WriteText(temp / "file", "x");
    const std::string message = MessageOf([&] { FileSystem::CreateDirectories(temp / "file/sub"); });
    EXPECT_NE(message.find(temp / "file"), std::string::npos) << message;
    EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
}

TEST(FileSystem, MoveReplacesTheTargetInOneStep) {
    TemporaryDirectory temp;
    WriteText(temp / "new", "new content");
    WriteText(temp / "old", "old content");
    FileSystem::Move(temp / "new", temp / "old");
    EXPECT_EQ(ReadText(temp / "old"), "new content");
    // The old name has to be gone, which tells a move from a copy.
    EXPECT_FALSE(FileSystem::Exists(temp / "new"));
}

TEST(FileSystem, FailuresNameTheirPathsAndTheReason) {
    TemporaryDirectory temp;
    FileSystem::CreateDirectories(temp / "dir");
    const std::string missing = temp / "missing";

    const std::string move = MessageOf([&] { FileSystem::Move(missing, temp / "target"); });
    EXPECT_NE(move.find(missing), std::string::npos) << move;
    EXPECT_NE(move.find(temp / "target"), std::string::npos) << move;

    const std::string open = MessageOf([&] { FileSystem::OpenRead(missing); });
    EXPECT_NE(open.find(missing), std::string::npos) << open;
    EXPECT_NE(open.find("No such file"), std::string::npos) << open;

    // The directory is empty, so Delete must refuse directories as such, not just those with
    // content.
    const std::string remove = MessageOf([&] { FileSystem::Delete(temp / "dir"); });
    EXPECT_NE(remove.find(temp / "dir"), std::string::npos) << remove;
}

TEST(FileSystem, DeleteRemovesAFileAndTakesAMissingOneAsDone) {
    TemporaryDirectory temp;
    WriteText(temp / "file", "x");
    FileSystem::Delete(temp / "file");
    EXPECT_FALSE(FileSystem::Exists(temp / "file"));
    EXPECT_NO_THROW(FileSystem::Delete(temp / "file"));
}

TEST(FileSystem, CreateOrTruncateEmptiesAnExistingFileAndReadAllReadsItBack) {
    TemporaryDirectory temp;
    // The old text is longer than the three new bytes on purpose: without truncation the file
    // would read "newonger old content".
    WriteText(temp / "file", "a longer old content");
    {
        auto file = FileSystem::CreateOrTruncate(temp / "file");
        const std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
        file->Write(bytes);
        file->Close();
    }
    EXPECT_EQ(FileSystem::ReadAll(temp / "file"), "new");
    auto reader = FileSystem::OpenRead(temp / "file");
    EXPECT_TRUE(reader->CanRead());
    EXPECT_FALSE(reader->CanWrite());
}

TEST(FileSystem, AFileItCreatesIsPrivateToTheUser) {
    TemporaryDirectory temp;
    // The umask belongs to the whole process, so it is put back right after the call. Clearing it
    // lets the requested mode show: under a umask of 077 even a file created with 0666 would come
    // out as 0600, and the check would prove nothing.
    const mode_t previous = ::umask(0);
    FileSystem::CreateOrTruncate(temp / "created")->Close();
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat((temp / "created").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileSystem, ExistsSeesFilesAndDirectoriesButNotMissingPaths) {
    TemporaryDirectory temp;
    WriteText(temp / "file", "");
    EXPECT_TRUE(FileSystem::Exists(temp / "file"));
    EXPECT_TRUE(FileSystem::Exists(temp.Path()));
    EXPECT_FALSE(FileSystem::Exists(temp / "missing"));
    // The system reports ENOTDIR here instead of ENOENT, and Exists must take that as absent too.
    EXPECT_FALSE(FileSystem::Exists(temp / "file/below-a-file"));
}

TEST(FileSystem, AFullDiskIsRecognisableByItsCode) {
    constexpr std::uint32_t DISK_FULL = 0x80070070u;
    // This device opens like a normal file and fails each write with ENOSPC, so no real disk has
    // to be filled.
    auto device = FileSystem::CreateOrTruncate("/dev/full");
    const std::vector<std::uint8_t> bytes(16, 0);
    try {
        // The error has to come out of Write itself, not wait for Close.
        device->Write(bytes);
        FAIL() << "writing to /dev/full succeeded";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), DISK_FULL);
        EXPECT_NE(std::string(error.what()).find("/dev/full"), std::string::npos) << error.what();
    }
}

TEST(FileSystem, RandomFileNamesAreDecimalAndDifferent) {
    const std::string first = FileSystem::RandomFileName();
    const std::string second = FileSystem::RandomFileName();
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("0123456789"), std::string::npos) << name;
    }
}

TEST(FileSystem, DirectoryOfTakesThePartBeforeTheLastSeparator) {
    // A bare name gives "." and a file in the root gives "/", so the answer can be used as a
    // directory in both cases.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a/b/c", "a/b"}, {"c", "."}, {"/c", "/"}, {"/data/driftwood/kek", "/data/driftwood"}};
    for (const auto& [path, directory] : cases) EXPECT_EQ(FileSystem::DirectoryOf(path), directory) << path;
}

}  // namespace
}  // namespace support
