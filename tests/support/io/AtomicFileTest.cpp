/*
 * Checks WriteFileAtomically by its effects on disk: a test makes its own temporary directory,
 * writes to a path inside it, then looks at the content left there or at the error raised. One
 * test covers a successful replacement, the other two a replacement that fails and a directory
 * that does not exist. A leftover temporary file would show as an extra name in the directory
 * listing, so the tests need not know how it is named.
 */
#include "support/io/AtomicFile.h"

#include <gtest/gtest.h>

#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"

namespace support {
namespace {

using testing::ReadText;
using testing::TemporaryDirectory;
using testing::WriteText;

TEST(WriteFileAtomically, ReplacesTheContentAndLeavesNoTemporaryFile) {
    TemporaryDirectory temp;
    WriteText(temp / "data", "old");
    WriteFileAtomically(temp / "data", "new content");
    EXPECT_EQ(ReadText(temp / "data"), "new content");
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"data"});
}

TEST(WriteFileAtomically, AFailedReplacementKeepsTheOldEntryRemovesTheTemporaryAndNamesThePath) {
    TemporaryDirectory temp;
    // A non-empty directory cannot be renamed over, so the write fails after the temporary is made.
    FileSystem::CreateDirectories(temp / "data");
    WriteText(temp / "data/inside", "kept");
    try {
        WriteFileAtomically(temp / "data", "new content");
        FAIL() << "the write succeeded";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot write '" + (temp / "data") + "'"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ReadText(temp / "data/inside"), "kept");
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"data"});
}

TEST(WriteFileAtomically, AMissingDirectoryIsReportedWithTheSystemReason) {
    TemporaryDirectory temp;
    try {
        WriteFileAtomically(temp / "missing/data", "x");
        FAIL() << "the write succeeded";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find(temp / "missing/data"), std::string::npos) << error.what();
        // The errno has to survive into the IoError, so that a caller can recognise a missing
        // directory without searching the message.
        EXPECT_EQ(error.Errno(), ENOENT);
    }
}

}  // namespace
}  // namespace support
