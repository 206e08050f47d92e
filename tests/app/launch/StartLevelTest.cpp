/*
 * Covers starting the game at a chosen level id. StartAtLevel writes progress into a preferences
 * store, and a Save built afterwards from the same store and catalogue shows what the game would
 * make of it. CatalogueIds and DescribeIds supply the list of valid ids for the error message, so
 * they are tested alone first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch/StartLevel.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"

namespace app {
namespace {

using game::Save;

// Id 5 stands in two packs, 3 is missing, 9 is a bonus level, and 6 is absent from the default
// sequence. That sequence, 4, 9, 5, is not ascending, so a result by place cannot be mistaken for
// one by size.
game::LevelSettings Catalogue() {
    game::LevelSettings catalogue;
    catalogue.DefaultSequence = {4, 9, 5};
    catalogue.SetOfLevelPacks = {
        {.IsTutorial = true, .Levels = {{.ID = 1}, {.ID = 2}}},
        {.Levels = {{.ID = 4}, {.ID = 5}, {.ID = 9, .IsBonus = true}}},
        {.Levels = {{.ID = 5}, {.ID = 6}}},
    };
    return catalogue;
}

TEST(CatalogueIds, EachIdOnceAscendingAcrossPacks) {
    EXPECT_EQ(CatalogueIds(Catalogue()), (std::vector<std::int32_t>{1, 2, 4, 5, 6, 9}));
}

TEST(DescribeIds, ConsecutiveRunsReadAsRanges) {
    const struct {
        std::vector<std::int32_t> ids;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{7}, "7"},
        {{1, 2}, "1 to 2"},
        {{1, 2, 3, 5, 7, 8, 9}, "1 to 3, 5, 7 to 9"},
        {{-2, -1, 0, 4}, "-2 to 0, 4"},
    };
    // A run of two already reads as a range. In the longest case 1, 2, 3 close at the gap before
    // 5, which stands alone, and 7, 8, 9 form the last run.
    for (const auto& c : cases) EXPECT_EQ(DescribeIds(c.ids), c.text);
}

class StartAtLevelTest : public ::testing::Test {
protected:
    // Declared before the store, which is opened on its path, and so destroyed after it.
    support::testing::TemporaryDirectory temp;
    engine::Preferences store{temp.Path()};
    // Outlives every Save made from it, as a Save needs.
    const game::LevelSettings catalogue = Catalogue();
};

TEST_F(StartAtLevelTest, ATutorialIdStandsAtItsPlaceInTheTutorial) {
    StartAtLevel(store, catalogue, 2);
    // The stored value equals the number of the level to be played, not the count of levels before
    // it.
    EXPECT_EQ(store.GetInt(Save::COMPLETED_LEVELS_KEY), 2);
    const Save save(store, catalogue);
    EXPECT_EQ(save.LevelID(), 2);
    EXPECT_EQ(save.LevelNumber(), 2);
}

TEST_F(StartAtLevelTest, AnIdOfTheDefaultOrderStandsAtItsPlaceThereAndAWinGoesOnToTheNextOne) {
    // The default order is 4, 9, 5 after the two tutorial levels; 6 is in no order.
    const struct {
        std::int32_t id;
        std::int32_t number;
        // The id after a win; 0: the order ended, so a new one is drawn.
        std::int32_t next;
    } cases[] = {
        {4, 3, 9},
        {9, 4, 5},
        {5, 5, 0},
        {6, 3, 0},
    };
    for (const auto& c : cases) {
        // A directory for each case keeps a sequence or a level count written by one case from
        // reaching the next.
        support::testing::TemporaryDirectory own;
        engine::Preferences fresh{own.Path()};
        fresh.SetInt(Save::COIN_KEY, 140);
        StartAtLevel(fresh, catalogue, c.id);
        Save save(fresh, catalogue);
        EXPECT_EQ(save.LevelID(), c.id);
        // The number is the two tutorial levels plus the place in the order: 4 is 2 + 1 = 3 and 5
        // is 2 + 3 = 5. Id 6 has no place there and also gets 3.
        EXPECT_EQ(save.LevelNumber(), c.number) << "id " << c.id;
        EXPECT_EQ(save.Coins(), 140) << "id " << c.id;
        EXPECT_TRUE(save.TutorialIsOver()) << "id " << c.id;
        save.IncLevel();
        if (c.next != 0) {
            EXPECT_EQ(save.LevelID(), c.next) << "id " << c.id;
            EXPECT_EQ(save.LevelSequence(), (std::vector<std::int32_t>{4, 9, 5})) << "id " << c.id;
        } else {
            EXPECT_EQ(save.LevelSequence().size(), 3u)
                << "id " << c.id << ": a new order of the normal levels";
            // The order is drawn, so only membership is checked. The bonus level 9 and the
            // tutorial levels must stay out.
            for (const std::int32_t id : save.LevelSequence())
                EXPECT_TRUE(id == 4 || id == 5 || id == 6) << id;
        }
    }
}

TEST_F(StartAtLevelTest, AnUnknownIdNamesItAndTheValidIdsAndTouchesNothing) {
    // A value set beforehand shows that the failed call left the store as it was.
    store.SetInt(Save::COMPLETED_LEVELS_KEY, 5);
    try {
        StartAtLevel(store, catalogue, 3);
        FAIL() << "no error for an id the catalogue lacks";
    } catch (const UnknownLevelError& error) {
        EXPECT_STREQ(error.what(),
                     "--level 3: no level of the catalogue Data/LevelSettings has this id (valid ids: 1 to "
                     "2, 4 to 6, 9)");
    }
    EXPECT_EQ(store.GetInt(Save::COMPLETED_LEVELS_KEY), 5);
    EXPECT_FALSE(store.HasKey(Save::LEVEL_SEQUENCE_KEY));
}

}  // namespace
}  // namespace app
