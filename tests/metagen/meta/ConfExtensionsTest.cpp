/*
 * Checks the names and ids derived from a config record. Two tests build a record that holds just
 * a string id and compare the texts made from it; the last goes through a pointer, where null
 * stands for no record.
 */
#include "metagen/meta/game/ConfExtensions.h"

#include <gtest/gtest.h>

using namespace game;

namespace {
ConfBase WithStrid(const std::string& strid) {
    ConfBase config;
    config.strid = strid;
    return config;
}
}  // namespace

TEST(ConfExtensions, NamesDerivedFromTheStringId) {
    struct Case {
        std::string strid, shortAlias, statsAlias, sceneName;
    };
    // The short alias starts after the last slash, so "@plain", which has none, keeps its "@",
    // while the other two names lose it.
    const Case cases[] = {
        {"@levels/a", "a", "levels/a", "levels_a"},
        {"@a/b/c", "c", "a/b/c", "a_b_c"},
        {"@plain", "@plain", "plain", "plain"},
        {"", "", "", ""},
        {"@dir/", "", "dir/", "dir_"},
    };
    for (const auto& c : cases) {
        const ConfBase config = WithStrid(c.strid);
        EXPECT_EQ(ShortAlias(config), c.shortAlias) << c.strid;
        EXPECT_EQ(StatsAlias(config), c.statsAlias) << c.strid;
        EXPECT_EQ(GetSceneName(config), c.sceneName) << c.strid;
    }
}

TEST(ConfExtensions, StatsAliasWithoutRemovesEveryOccurrence) {
    EXPECT_EQ(StatsAliasWithout(WithStrid("@levels/lev_a_lev"), "lev"), "els/_a_");
    EXPECT_EQ(StatsAliasWithout(WithStrid("@levels/a"), "levels/"), "a");
    EXPECT_EQ(StatsAliasWithout(WithStrid("@levels/a"), ""), "levels/a");
    // Matches do not overlap: the first two letters go, and the one left is too short to match
    // again.
    EXPECT_EQ(StatsAliasWithout(WithStrid("@aaa"), "aa"), "a");
}

TEST(ConfExtensions, SafeIdIsZeroForNoRecord) {
    ConfBase config;
    config.id = 17;
    EXPECT_EQ(SafeId(&config), 17u);
    EXPECT_EQ(SafeId(nullptr), 0u);
}
