/*
 * These tests check how several file sources are stacked so that one lookup goes through them in
 * order. Most use two real fixture folders, either directly through Read with a full file name or
 * through Resources, which adds the extension itself. The remaining cases use in-memory or
 * throwing layers to separate two outcomes: a layer without the file lets the search go on, while
 * a layer that fails to read it ends the search with an exception.
 */
#include "engine/reflect/LayeredFileSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Resources.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// 1u << 20 is 1048576. It is the second argument of each direct Read below.
constexpr std::uint64_t LIMIT = 1u << 20;

using reflect_test::FakeFileSource;

// The fixtures are read from the source tree, so its Resources and Generated folders must be
// present when the tests run.
const std::string FIXTURES = std::string(DW_SOURCE_DIR) + "/tests/engine/reflect/fixtures";

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The source assets over the build's generated resources, as the game layers them.
std::unique_ptr<LayeredFileSource> AssetsOverGenerated() {
    return LayeredFolders({FIXTURES + "/Resources", FIXTURES + "/Generated"});
}

// Stands for a layer that has trouble reading, which is reported by throwing, as opposed to the
// empty optional that means the file is absent.
class ThrowingFileSource final : public FileSource {
public:
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::uint64_t) const override {
        throw support::IoError("cannot read resource file " + std::string(path));
    }
};

TEST(LayeredFileSource, FindsThroughResourcesAFileOnlyTheSecondRootHas) {
    support::PlatformLog::Capture log;
    Resources resources(AssetsOverGenerated());
    EXPECT_EQ(resources.LoadText("Data/Generated"), "made by the build\n");
    // Missing the file in the first root is a normal step of the search and must not leave a log
    // line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LayeredFileSource, TheFirstRootWinsWhenBothHoldAPath) {
    Resources resources(AssetsOverGenerated());
    const auto text = resources.LoadText("Data/Notes");
    ASSERT_TRUE(text);
    EXPECT_NE(*text, "generated notes\n");
    // Comparing with the first folder read on its own proves which copy was returned. Read needs
    // the ".txt" that LoadText supplies by itself.
    EXPECT_EQ(Bytes(*text), *FolderFileSource(FIXTURES + "/Resources").Read("Data/Notes.txt", LIMIT));
}

TEST(LayeredFileSource, AnswersNothingWhenNoLayerHasTheFile) {
    EXPECT_FALSE(AssetsOverGenerated()->Read("Data/Missing.txt", LIMIT));
    // With no layers at all, the answer is the same empty result as for a missing file, not an
    // error.
    EXPECT_FALSE(LayeredFileSource({}).Read("Data/Notes.txt", LIMIT));
}

TEST(LayeredFileSource, KeepsEachRootsPathSafety) {
    // From the second root, "../Resources/..." would reach the first root's files: refused.
    const auto source = AssetsOverGenerated();
    EXPECT_FALSE(source->Read("../Resources/Data/Notes.txt", LIMIT));
    EXPECT_FALSE(source->Read(FIXTURES + "/Generated/Data/Generated.txt", LIMIT));
    // The file refused by its absolute path just above is found by its relative one, so that
    // refusal was about the path and not a missing file.
    EXPECT_TRUE(source->Read("Data/Generated.txt", LIMIT));
}

TEST(LayeredFileSource, AnUnreadableFileInAnEarlierLayerIsNotHiddenByALaterOne) {
    std::vector<std::unique_ptr<FileSource>> layers;
    // The order matters: the throwing layer comes first and the second one does hold a.txt.
    // Falling through would quietly serve the later copy in place of the one that could not be
    // read.
    layers.push_back(std::make_unique<ThrowingFileSource>());
    layers.push_back(std::make_unique<FakeFileSource>(std::map<std::string, std::string>{{"a.txt", "a"}}));
    const LayeredFileSource source(std::move(layers));
    EXPECT_THROW(source.Read("a.txt", LIMIT), support::IoError);
}

TEST(LayeredFileSource, RefusesANullLayer) {
    std::vector<std::unique_ptr<FileSource>> layers;
    // Null is rejected at construction, so no later Read has to deal with it.
    layers.push_back(nullptr);
    EXPECT_THROW(LayeredFileSource(std::move(layers)), std::invalid_argument);
}

}  // namespace
}  // namespace engine
