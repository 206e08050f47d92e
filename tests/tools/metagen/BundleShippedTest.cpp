/*
 * Loads the bundle made by the build and resolves every entry in it, so a record that cannot be
 * read fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "metagen/conf/Configs.h"
#include "metagen/meta/game/ConfNews.h"
#include "support/io/MemoryStream.h"

namespace {

// The bundle the build packs from assets/config/, loaded the way the game loads it: all bytes into
// an in-memory stream.
TEST(BundleShipped, LoadsAndResolvesEveryEntry) {
    // The build has to define DW_PACKED_BUNDLE as the path of the packed file.
    std::ifstream in(DW_PACKED_BUNDLE, std::ios::binary);
    ASSERT_TRUE(in) << DW_PACKED_BUNDLE;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    metagen::Configs configs;
    ASSERT_TRUE(configs.Load(std::make_unique<support::MemoryStream>(std::move(bytes))));
    ASSERT_GT(configs.Count(), 0);
    for (std::int32_t index = 0; index < configs.Count(); ++index) {
        // At reads the record behind the entry; going through every index is what makes Resolved
        // equal Count below.
        const auto record = configs.At(index);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->id, configs.Item(index).id);
    }
    EXPECT_EQ(configs.Resolved(), configs.Count());
    EXPECT_GT(configs.stats_lz4, 0);

    const auto welcome = configs.Get<game::ConfNews>("@news/welcome");
    EXPECT_EQ(welcome->id, metagen::Configs::ID("@news/welcome"));
    EXPECT_FALSE(welcome->items.empty());
    std::size_t news = 0;
    configs.Foreach<game::ConfNews>([&](const std::shared_ptr<game::ConfNews>&) { ++news; });
    // Tied to the shipped configuration: adding or removing a ConfNews record means changing this
    // number.
    EXPECT_EQ(news, 3u);
}

}  // namespace
