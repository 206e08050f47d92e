#include "engine/reflect/FolderFileSource.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

const std::string FIXTURES = std::string(DW_SOURCE_DIR) + "/tests/engine/reflect/fixtures/Resources";

TEST(FolderFileSource, ReadsAFileBelowItsRoot) {
    const FolderFileSource source(FIXTURES);
    const auto bytes = source.Read("Data/Blob.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xfe, 0xff}));
}

TEST(FolderFileSource, AnswersNothingForAMissingFileOrAFolder) {
    const FolderFileSource source(FIXTURES);
    EXPECT_FALSE(source.Read("Data/Missing.bytes"));
    EXPECT_FALSE(source.Read("Data"));
}

TEST(FolderFileSource, RefusesPathsThatLeaveItsRoot) {
    // The fixture folder's parent holds this very test's sources: none of them may be reached.
    const FolderFileSource source(FIXTURES + "/Data");
    EXPECT_TRUE(source.Read("Notes.txt"));
    EXPECT_FALSE(source.Read("../Environments/Dusk.json"));
    EXPECT_FALSE(source.Read(FIXTURES + "/Environments/Dusk.json"));
}

TEST(FolderFileSource, ReadsFromANewRootAfterSetRoot) {
    FolderFileSource source("no/such/folder");
    EXPECT_EQ(source.Root(), "no/such/folder");
    EXPECT_FALSE(source.Read("Notes.txt"));
    source.SetRoot(FIXTURES + "/Data");
    EXPECT_TRUE(source.Read("Notes.txt"));
}

}  // namespace
}  // namespace engine
