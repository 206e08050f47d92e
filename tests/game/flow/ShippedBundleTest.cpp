#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/reflect/LayeredFileSource.h"
#include "engine/reflect/Resources.h"
#include "metagen/conf/Configs.h"
#include "support/io/MemoryStream.h"

namespace game {
namespace {

// The bundle the game loads at start, found where the game finds it: behind the source assets, in
// the resources the build generates.
TEST(ShippedBundle, LoadsThroughTheGamesResourceRoots) {
    engine::Resources resources(
        engine::LayeredFolders({std::string(DW_SOURCE_DIR) + "/assets/Resources", DW_BUILD_RESOURCES}));
    auto bytes = resources.LoadBytes("ext_config/configs/packed_bundle");
    ASSERT_TRUE(bytes);
    metagen::Configs configs;
    EXPECT_TRUE(configs.Load(std::make_unique<support::MemoryStream>(std::move(*bytes))));
    EXPECT_GT(configs.Count(), 0);
}

}  // namespace
}  // namespace game
