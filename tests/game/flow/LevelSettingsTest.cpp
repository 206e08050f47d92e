/*
 * Checks which level ids the catalogue's queries pick from its packs, in what order and with which
 * duplicates, and what a lookup by id answers. Small helpers build single pack items, Catalogue
 * arranges them into packs that deliberately overlap, and the tests compare the answers with lists
 * written by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/flow/LevelSettings.h"
#include "support/io/IoErrors.h"

namespace game {
namespace {

using Ids = std::vector<std::int32_t>;

LevelPackItem Normal(std::int32_t id) {
    // The last two flags are bonus and then boss, so the catalogue's {8, 0, true, true} is both at
    // once.
    return {id, 0, false, false};
}
LevelPackItem Bonus(std::int32_t id) {
    return {id, 0, true, false};
}
LevelPackItem Boss(std::int32_t id) {
    return {id, 0, false, true};
}

// Tutorial 1, 2; level 7 is bonus in one pack and normal in another; 6 is a boss in two packs; the
// second tutorial pack comes after normal packs.
LevelSettings Catalogue() {
    LevelSettings settings;
    settings.DefaultSequence = {5, 6};
    settings.SetOfLevelPacks = {
        {true, 0, {Normal(1)}},
        {false, 0, {Normal(5), Bonus(7), Boss(6)}},
        {false, 0, {Normal(7), Boss(6), Bonus(7), {8, 0, true, true}}},
        {true, 0, {Normal(2)}},
    };
    return settings;
}

TEST(LevelSettings, IdListsFollowPacksAndLevelsInFileOrder) {
    const LevelSettings settings = Catalogue();
    struct Case {
        const char* query;
        Ids got, expected;
    };
    // The normal packs hold 5, 7, 6 and 7, 6, 7, 8, which joined give the "all game" row. Without
    // the bonus items 5, 6 and 7, 6 remain. The bonus items alone are 7, 7, 8, reduced to 7, 8.
    const Case cases[] = {
        {"tutorial", settings.GetTutorialLevelsID(), {1, 2}},
        {"all game", settings.GetAllGameLevelsID(), {5, 7, 6, 7, 6, 7, 8}},
        {"game (not bonus, duplicates kept, bosses in)", settings.GetGameLevelsID(), {5, 6, 7, 6}},
        {"bonus (each once)", settings.GetBonusLevelsID(), {7, 8}},
        {"boss (each once)", settings.GetBossLevelsID(), {6, 8}},
        {"default sequence", settings.GetLevelsIDForDefaultSequence(false), {5, 6}},
        {"default sequence with tutorial", settings.GetLevelsIDForDefaultSequence(true), {1, 2, 5, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.query;
}

TEST(LevelSettings, GetLevelByIdAnswersTheLastLevelWithThatIdAndRaisesForAnUnknownOne) {
    const LevelSettings settings = Catalogue();
    EXPECT_EQ(settings.GetLevelByID(7), Bonus(7)) << "the third pack's last 7";
    EXPECT_EQ(settings.GetLevelByID(1), Normal(1));
    EXPECT_THROW((void)settings.GetLevelByID(99), support::InvalidOperationError);
}

TEST(LevelSettings, ADefaultSequenceLeftOutIsTenZeros) {
    // The parentheses matter: Ids(10, 0) is ten zeros, while Ids{10, 0} would be the two values 10
    // and 0.
    EXPECT_EQ(LevelSettings().DefaultSequence, Ids(10, 0));
    EXPECT_EQ(LevelSettings::LevelTemplatePath(7), "Levels/Level7");
}

}  // namespace
}  // namespace game
