/*
 * Checks FolderFileSource against real fixture files: what it reads below its root, and when it
 * answers nothing instead of throwing. Paths are given relative to the root, which can be replaced
 * later.
 */
#include "engine/reflect/FolderFileSource.h"

#include <gtest/gtest.h>

#include <string>

#include "support/io/InputFile.h"

namespace engine {
namespace {

constexpr std::uint64_t LIMIT = 1u << 20;

const std::string FIXTURES = std::string(DW_SOURCE_DIR) + "/tests/engine/reflect/fixtures/Resources";

TEST(FolderFileSource, ReadsAFileBelowItsRoot) {
    const FolderFileSource source(FIXTURES);
    const auto bytes = source.Read("Data/Blob.bytes", LIMIT);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xfe, 0xff}));
}

TEST(FolderFileSource, AnswersNothingForAMissingFileButRefusesAFolderNamingIt) {
    const FolderFileSource source(FIXTURES);
    EXPECT_FALSE(source.Read("Data/Missing.bytes", LIMIT));
    // Blob.bytes is a file, so nothing can lie below it; that counts as missing, not as an error.
    EXPECT_FALSE(source.Read("Data/Blob.bytes/inside", LIMIT));
    try {
        source.Read("Data", LIMIT);
        ADD_FAILURE() << "a folder was read";
    } catch (const support::InputFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "resource file '" + FIXTURES + "/Data' is a directory, not a regular file");
    }
}

TEST(FolderFileSource, RefusesPathsThatLeaveItsRoot) {
    // The fixture folder's parent holds this very test's sources: none of them may be reached.
    const FolderFileSource source(FIXTURES + "/Data");
    // Shows that the root itself works, so the refusals below come from the paths.
    EXPECT_TRUE(source.Read("Notes.txt", LIMIT));
    EXPECT_FALSE(source.Read("../Environments/Dusk.json", LIMIT));
    // Joining an absolute path with std::filesystem discards the root before it, so this form
    // needs its own check.
    EXPECT_FALSE(source.Read(FIXTURES + "/Environments/Dusk.json", LIMIT));
}

TEST(FolderFileSource, ReadsFromANewRootAfterSetRoot) {
    // Construction accepts a folder that does not exist; only the reads come back empty.
    FolderFileSource source("no/such/folder");
    EXPECT_EQ(source.Root(), "no/such/folder");
    EXPECT_FALSE(source.Read("Notes.txt", LIMIT));
    source.SetRoot(FIXTURES + "/Data");
    EXPECT_TRUE(source.Read("Notes.txt", LIMIT));
}

}  // namespace
}  // namespace engine
