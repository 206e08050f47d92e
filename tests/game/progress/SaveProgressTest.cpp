/*
 * Plays a player's progress forward and checks both what Save answers and what it leaves in the
 * Preferences store. The fixture gives each test an empty store in a temporary directory, a fixed
 * random seed and a catalogue with three tutorial levels and a default order of ten. A test either
 * lets Save create the record or writes the completed, coins, version and sequence keys first,
 * since Save picks them up when constructed. IncLevel then moves the level number and, at the end
 * of a block, replaces the stored sequence; the position queries turn that number into a place in
 * the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/progress/ProgressCatalogue.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {
namespace {

using Ids = std::vector<std::int32_t>;

// Reads the ids by cutting at the dots: "4.5.6" gives {4, 5, 6} and an empty text gives an empty
// list. A piece that does not start with a number makes std::stoi throw.
Ids Split(const std::string& text) {
    Ids ids;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t stop = text.find('.', start);
        // For the last piece stop is npos, so the length is huge; substr cuts it off at the end of
        // the text.
        ids.push_back(std::stoi(text.substr(start, stop - start)));
        if (stop == std::string::npos) break;
        start = stop + 1;
    }
    return ids;
}

class SaveProgressTest : public ::testing::Test {
protected:
    // SetEcho hands back the previous setting, which the destructor restores for later tests in
    // the same process.
    SaveProgressTest() : _echo(support::PlatformLog::SetEcho(false)) {
        support::Random::Seed(20261224);
        // The event is static, so a handler outlives the test that added it. One handler here
        // captures a local counter by reference and must not be called once that counter is gone,
        // hence the clearing on both sides of a test.
        Save::OnTutorialComplete.Clear();
    }
    ~SaveProgressTest() override {
        Save::OnTutorialComplete.Clear();
        support::PlatformLog::SetEcho(_echo);
    }

    support::testing::TemporaryDirectory temp;
    // Built from temp's path, so temp has to be declared above it: members are constructed in
    // declaration order and destroyed in reverse.
    engine::Preferences store{temp.Path()};
    LevelSettings catalogue = testing::ProgressCatalogue();

private:
    bool _echo;
};

// What the sequence under "sequence" is after a win.
enum class Stored { Unchanged, DefaultOnly, NewBlock };

// Level 3 ends the tutorial and cuts its ids from the sequence. Level 13 is the tenth of the
// default order, so winning it draws the block for levels 14 to 23, and winning 23 draws the next
// one, of which levels 24 to 30 are played.
TEST_F(SaveProgressTest, ThirtyWinsPlayTheTutorialThenTheDefaultOrderThenReshufflesOfNormalLevels) {
    struct Step {
        std::int32_t level;   // LevelNumber before the win
        std::int32_t played;  // the id played; 0: the block's own draw (checked below)
        Stored stored;        // what the win does to the stored sequence
    };
    // clang-format off
    const Step steps[] = {
        {1, 1, Stored::Unchanged}, {2, 2, Stored::Unchanged}, {3, 3, Stored::DefaultOnly},
        {4, 4, Stored::Unchanged}, {5, 5, Stored::Unchanged}, {6, 6, Stored::Unchanged}, {7, 7, Stored::Unchanged},
        {8, 8, Stored::Unchanged}, {9, 9, Stored::Unchanged}, {10, 10, Stored::Unchanged}, {11, 11, Stored::Unchanged},
        {12, 12, Stored::Unchanged}, {13, 13, Stored::NewBlock},
        {14, 0, Stored::Unchanged}, {15, 0, Stored::Unchanged}, {16, 0, Stored::Unchanged}, {17, 0, Stored::Unchanged},
        {18, 0, Stored::Unchanged}, {19, 0, Stored::Unchanged}, {20, 0, Stored::Unchanged}, {21, 0, Stored::Unchanged},
        {22, 0, Stored::Unchanged}, {23, 0, Stored::NewBlock},
        {24, 0, Stored::Unchanged}, {25, 0, Stored::Unchanged}, {26, 0, Stored::Unchanged}, {27, 0, Stored::Unchanged},
        {28, 0, Stored::Unchanged}, {29, 0, Stored::Unchanged}, {30, 0, Stored::Unchanged},
    };
    // clang-format on
    int tutorialCompleted = 0;
    Save::OnTutorialComplete.Add([&] { ++tutorialCompleted; });
    Save save(store, catalogue);
    EXPECT_EQ(store.GetString("sequence"), "1.2.3.4.5.6.7.8.9.10.11.12.13");

    const Ids normal = catalogue.GetGameLevelsID();
    std::vector<Ids> blocks;
    std::int32_t coins = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("level " + std::to_string(step.level));
        ASSERT_EQ(save.LevelNumber(), step.level);
        // Taken before IncLevel, because the win may replace the sequence this level was played
        // from.
        const std::string before = store.GetString("sequence");
        if (step.played != 0) {
            EXPECT_EQ(save.LevelID(), step.played);
        } else {
            const Ids block = Split(before);
            // The three tutorial levels are taken off first, then blocks of ten wrap: level 14
            // gives (14 - 4) % 10 = 0, the first id, and level 23 gives 9, the last.
            EXPECT_EQ(save.LevelID(), block.at(static_cast<std::size_t>((step.level - 4) % 10)));
        }
        save.IncLevel();
        save.ChangeCoinsAmount(step.level);
        coins += step.level;
        save.Update();

        const std::string after = store.GetString("sequence");
        switch (step.stored) {
            case Stored::Unchanged:
                EXPECT_EQ(after, before);
                break;
            case Stored::DefaultOnly:
                EXPECT_EQ(after, "4.5.6.7.8.9.10.11.12.13");
                break;
            case Stored::NewBlock:
                blocks.push_back(Split(after));
                break;
        }
        // The handler must run once, on the win of level 3, and not again on later wins.
        EXPECT_EQ(tutorialCompleted, step.level >= 3 ? 1 : 0);
        // The key holds the number of the level to play next, not the one just won. The fallback
        // of -1 makes an absent key fail the comparison.
        EXPECT_EQ(store.GetInt("completed", -1), step.level + 1);
        EXPECT_EQ(store.GetInt("coins", -1), coins);
        EXPECT_EQ(store.GetFloat("version", -1), 0.01f);
        EXPECT_FALSE(store.HasKey("level"));
    }
    // Stops the test here on any other count, as blocks[0] and blocks[1] are read below.
    ASSERT_EQ(blocks.size(), 2u);
    for (const Ids& block : blocks) {
        ASSERT_EQ(block.size(), 10u);
        EXPECT_EQ(std::set<std::int32_t>(block.begin(), block.end()).size(), 10u)
            << "no repeat inside a block";
        for (std::int32_t id : block)
            EXPECT_NE(std::find(normal.begin(), normal.end(), id), normal.end())
                << id << " is not a normal level";
    }
    EXPECT_NE(blocks[0], blocks[1]);
}

TEST_F(SaveProgressTest, AReshuffleRefillsThePoolOnlyWhenItRunsOut) {
    // Three normal levels for a default sequence of seven: each run of three draws holds each once.
    LevelSettings small;
    small.DefaultSequence = {4, 5, 6, 4, 5, 6, 4};
    small.SetOfLevelPacks = {{false, 0, {{4, 0, false, false}, {5, 0, false, false}, {6, 0, false, false}}}};
    // With no tutorial pack, level 7 has index 7 - 1 = 6, the last of the seven, so a single
    // IncLevel sets off the reshuffle.
    store.SetInt("completed", 7);
    store.SetInt("coins", 0);
    store.SetFloat("version", 0.01f);
    store.SetString("sequence", "4.5.6.4.5.6.4");
    Save save(store, small);
    ASSERT_EQ(save.GetProgressInSequence(), 6);
    save.IncLevel();
    const Ids drawn = Split(store.GetString("sequence"));
    ASSERT_EQ(drawn.size(), 7u);
    // Draws 0 to 2 and 3 to 5 must each use up the pool of {4, 5, 6}. The seventh draw opens a
    // third pool and may be any of the three, so only the count covers it.
    for (std::size_t start : {0u, 3u})
        EXPECT_EQ(std::set<std::int32_t>(drawn.begin() + start, drawn.begin() + start + 3),
                  (std::set<std::int32_t>{4, 5, 6}));
}

// Worked for level 22: 22 - 4 = 18 levels past the tutorial give index 18 % 10 = 8 and 18 / 10 = 1
// finished block. During the tutorial the index is level - 1, progress stays 0 and the mini
// sequence counts up from -3. Boss is true at index 8 although the catalogue does not flag id 12
// as a boss, so the answer follows the position.
TEST_F(SaveProgressTest, PositionQueriesFollowTheLevelNumber) {
    struct Case {
        std::int32_t level, index, progress, mini, blocksDone;
        bool tutorialOver, boss;
    };
    const Case cases[] = {
        {1, 0, 0, -3, 0, false, false}, {3, 2, 0, -1, 0, false, false}, {4, 0, 0, 0, 0, true, false},
        {12, 8, 8, 8, 0, true, true},   {13, 9, 9, 9, 0, true, false},  {14, 0, 0, 0, 1, true, false},
        {22, 8, 8, 8, 1, true, true},
    };
    for (const Case& c : cases) {
        // The cases share one store, so keys from the previous case are dropped before the next
        // Save is built.
        store.DeleteAll();
        store.SetInt("completed", c.level);
        store.SetInt("coins", 0);
        store.SetFloat("version", 0.01f);
        store.SetString("sequence",
                        c.tutorialOver ? "4.5.6.7.8.9.10.11.12.13" : "1.2.3.4.5.6.7.8.9.10.11.12.13");
        Save save(store, catalogue);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(save.TutorialIsOver(), c.tutorialOver);
        EXPECT_EQ(save.GetIndexLevelID(), c.index);
        EXPECT_EQ(save.GetProgressInSequence(), c.progress);
        EXPECT_EQ(save.GetProgressInMiniSequence(), c.mini);
        EXPECT_EQ(save.GetCompletedLocationsCount(), c.blocksDone);
        EXPECT_EQ(save.IsBossLevel(), c.boss);
        EXPECT_EQ(save.GetDesiredSequenceLength(), c.tutorialOver ? 10 : 13);
    }
}

TEST_F(SaveProgressTest, TheCurrentSequenceSetGivesTheKindsOfTheBlock) {
    store.SetInt("completed", 4);
    store.SetInt("coins", 0);
    store.SetFloat("version", 0.01f);
    store.SetString("sequence", "16.17.4.5.6.7.8.9.10.11");
    LevelSettings withBonus = testing::ProgressCatalogue({16, 17, 4, 5, 6, 7, 8, 9, 10, 11});
    Save save(store, withBonus);
    // The kinds come out in sequence order: 2 for the bonus level 16, 1 for the boss level 17 and
    // 0 for the plain ones.
    EXPECT_EQ(save.GetCurrentSequenceSet(), (Ids{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    store.SetInt("completed", 2);
    store.SetString("sequence", "1.2.3.4.5.6.7.8.9.10.11.12.13");
    // Needs a new Save to pick up the rewritten keys; level 2 is still inside the tutorial.
    EXPECT_TRUE(Save(store, catalogue).GetCurrentSequenceSet().empty()) << "during the tutorial";
}

TEST_F(SaveProgressTest, CoinsNeverGoBelowZeroAndUpdateLogsTheRecord) {
    // Opened before Save is constructed, since the "New save created" line is logged by the
    // constructor.
    support::PlatformLog::Capture log;
    Save save(store, catalogue);
    save.ChangeCoinsAmount(3);
    // The balance is clamped at this change, not later: 3 - 5 gives 0, so adding 7 ends at 7 and
    // not at 5.
    save.ChangeCoinsAmount(-5);
    EXPECT_EQ(save.Coins(), 0);
    save.ChangeCoinsAmount(7);
    save.Update();
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_TRUE(
        log.Contains(support::LogLevel::Info, "Player save updated: level 1 by id 1, coins 7, version 0.01"));
    EXPECT_TRUE(log.Contains(support::LogLevel::Info,
                             "New save created: level sequence 1.2.3.4.5.6.7.8.9.10.11.12.13 version 0.01"));
}

}  // namespace
}  // namespace game
