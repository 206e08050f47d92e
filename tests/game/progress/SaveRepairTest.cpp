/*
 * Feeds Save stored records that are new, partial, contradictory or whole, and checks what it
 * makes of them on construction. The main test is a table: Put writes a case's keys into a fresh
 * store, Save is built on it, and the resulting level, coins, sequence, log lines and leftover
 * legacy key are compared with the row. Where the outcome is a random draw, IsShuffle checks its
 * properties instead of its text. A second test takes a sound record through the disk and back to
 * see that its sequence survives loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/progress/ProgressCatalogue.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {
namespace {

using Value = std::variant<std::int32_t, float, std::string>;
using Stored = std::map<std::string, Value>;

// The three tutorial ids followed by the ten of DEFAULT. A record is expected to hold this form up
// to level 3 and the shorter one from level 4 on.
const std::string TUTORIAL_AND_DEFAULT = "1.2.3.4.5.6.7.8.9.10.11.12.13";
const std::string DEFAULT = "4.5.6.7.8.9.10.11.12.13";
// Stands for "a fresh reshuffle": ten distinct normal levels.
const std::string SHUFFLED = "<shuffled>";

// One row of the table: what is in the store before Save is built, and what must be seen
// afterwards.
struct Case {
    const char* name;
    Stored stored;
    std::vector<std::int32_t> defaultSequence;  // empty: the usual 4..13
    std::int32_t level;
    std::int32_t coins;
    std::string sequence;
    std::vector<std::string> logLines;  // each must appear
    // Checked in both directions: false means that the line must be absent.
    bool repaired;                      // "Save collision fixed!" logged
    // Value expected to remain under the old "level" key; empty when the key must be gone or was
    // never there.
    std::optional<std::int32_t> legacyLeft;
};

// A record with all four keys present, so that a repair in such a case comes from the values and
// not from a missing key.
Stored Whole(std::int32_t completed, std::string sequence, std::int32_t coins = 5) {
    return {
        {"completed", completed}, {"coins", coins}, {"version", 0.01f}, {"sequence", std::move(sequence)}};
}

void Put(engine::Preferences& store, const Stored& stored) {
    // The type held by the variant selects the setter. get_if returns null for the other types, so
    // one of the three calls runs per entry.
    for (const auto& [key, value] : stored) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
}

// True for ten distinct ids that are all in normal. The order is not looked at, so even
// "4.5.6.7.8.9.10.11.12.13" passes. Unlike a wrong id, an empty text or an unreadable piece does
// not give false but makes std::stoi throw.
bool IsShuffle(const std::string& text, const std::vector<std::int32_t>& normal) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = text.find('.', start);
        ids.push_back(std::stoi(text.substr(start, stop - start)));
        if (stop == std::string::npos) break;
        start = stop + 1;
    }
    std::vector<std::int32_t> sorted = ids;
    // adjacent_find only sees equal neighbours, so repeats have to be brought together first.
    std::sort(sorted.begin(), sorted.end());
    return ids.size() == 10 && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
           std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) {
               return std::find(normal.begin(), normal.end(), id) != normal.end();
           });
}

// Two pairs of rows show where a repair starts. "4.5.6" at level 6 is left alone when the record
// is whole, but is reshuffled when version is missing, because the repair then looks at the
// sequence too; the default with bonus level 16 behaves alike. In "4.x.6" the bad piece is
// skipped, leaving 4 and 6, so level 5 at index 1 plays id 6 while the stored text stays as it
// was.
TEST(SaveRepair, StoredStatesBecomeCompleteRecordsThatFitTheCatalogue) {
    // clang-format off
    const Case cases[] = {
        {"first start", {}, {}, 1, 0, TUTORIAL_AND_DEFAULT,
         {"New save created: level sequence " + TUTORIAL_AND_DEFAULT + " version 0.01"}, false, {}},
        {"only the legacy level key is a first entry", {{"level", 12}}, {}, 1, 0, TUTORIAL_AND_DEFAULT,
         {"New save created"}, false, 12},
        {"only items", {{"items", std::string("x")}}, {}, 1, 0, TUTORIAL_AND_DEFAULT,
         {"Error parse level sequence element ", "Saves have insufficientData", "completed False", "coins False",
          "sequence False", "version False", "Coins amount collision fixed.", "Level completed counting collision fixed.",
          "Save collision fixed! level 1 by id 1, coins 0, version 0.01"}, true, {}},
        {"coins and legacy level 12", {{"coins", 9}, {"level", 12}}, {}, 12, 9, DEFAULT,
         {"Saves have insufficientData"}, true, {}},
        {"legacy level wins over completed", {{"coins", 1}, {"level", 6}, {"completed", 9}, {"version", 0.01f}}, {}, 6, 1,
         DEFAULT, {"Save collision fixed! level 6 by id 6"}, true, {}},
        {"legacy level 0", {{"coins", 1}, {"level", 0}}, {}, 1, 1, TUTORIAL_AND_DEFAULT, {}, true, {}},
        {"whole and consistent", Whole(5, DEFAULT), {}, 5, 5, DEFAULT, {"Save loaded: level 5 by id 5, coins 5, version 0.01",
         "Loaded level sequence: " + DEFAULT}, false, {}},
        {"tutorial over but the sequence keeps the tutorial ids", Whole(5, TUTORIAL_AND_DEFAULT), {}, 5, 5, DEFAULT,
         {"Save collision fixed! level 5 by id 5"}, true, {}},
        {"tutorial under way but no tutorial ids", Whole(2, DEFAULT), {}, 2, 5, TUTORIAL_AND_DEFAULT, {}, true, {}},
        {"an unreadable piece is skipped", Whole(5, "4.x.6"), {}, 5, 5, "4.x.6",
         {"Error parse level sequence element x", "Save loaded: level 5 by id 6"}, false, {}},
        {"a sequence of another length starts no repair", Whole(6, "4.5.6"), {}, 6, 5, "4.5.6", {}, false, {}},
        {"a repair after the tutorial reshuffles a sequence of another length",
         {{"completed", 6}, {"coins", 2}, {"sequence", std::string("4.5.6")}}, {}, 6, 2, SHUFFLED,
         {"Sequence is change. Trying create new shuffled sequence..."}, true, {}},
        {"a non-default sequence of unknown ids", Whole(20, "4.5.6.7.8.9.10.11.12.99"), {}, 20, 5, SHUFFLED,
         {"SequenceIsIncorrect"}, true, {}},
        {"past the default order with no sequence", {{"completed", 40}, {"coins", 3}}, {}, 40, 3, SHUFFLED, {}, true, {}},
        {"a default holding a bonus level stays without a repair", Whole(5, "16.5.6.7.8.9.10.11.12.13"),
         {16, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 5, 5, "16.5.6.7.8.9.10.11.12.13", {}, false, {}},
        {"a default holding a bonus level is reshuffled by a repair",
         {{"completed", 5}, {"coins", 5}, {"sequence", std::string("16.5.6.7.8.9.10.11.12.13")}},
         {16, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 5, 5, SHUFFLED, {}, true, {}},
        {"a level number below 1", Whole(0, TUTORIAL_AND_DEFAULT), {}, 1, 5, TUTORIAL_AND_DEFAULT,
         {"Saves have values out of range"}, true, {}},
        {"a negative balance", Whole(5, DEFAULT, -4), {}, 5, 0, DEFAULT, {"Saves have values out of range"}, true, {}},
        {"an empty sequence gets the default order", Whole(5, ""), {}, 5, 5, DEFAULT,
         {"has no level at position"}, false, {}},
    };
    // clang-format on
    const bool echo = support::PlatformLog::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded per case, so a row's shuffle does not depend on the rows before it.
        support::Random::Seed(7);
        support::testing::TemporaryDirectory temp;
        engine::Preferences store(temp.Path());
        Put(store, c.stored);
        const LevelSettings catalogue = c.defaultSequence.empty()
                                            ? testing::ProgressCatalogue()
                                            : testing::ProgressCatalogue(c.defaultSequence);
        // Has to be listening before the next line, as loading, creating and repairing are logged
        // by the constructor.
        support::PlatformLog::Capture log;
        Save save(store, catalogue);

        EXPECT_EQ(save.LevelNumber(), c.level);
        EXPECT_EQ(save.Coins(), c.coins);
        // Holds even for the row stored with an empty sequence, which gets the default order so
        // that level 5 has an id.
        EXPECT_TRUE(save.HasLevelID());
        if (c.sequence == SHUFFLED) {
            EXPECT_TRUE(IsShuffle(store.GetString("sequence"), catalogue.GetGameLevelsID()))
                << store.GetString("sequence");
        } else {
            EXPECT_EQ(store.GetString("sequence"), c.sequence);
        }
        // The lines may come in any order and need only be part of a message; a row with an empty
        // list checks nothing here.
        for (const std::string& line : c.logLines) EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(log.Contains("Save collision fixed!"), c.repaired);
        // After a repair, or when "completed" was not stored at all, Save must have written the
        // full record itself. In the remaining rows these keys are just what Put wrote.
        if (c.repaired || !c.stored.count("completed")) {
            EXPECT_EQ(store.GetInt("completed", -1), c.level);
            EXPECT_EQ(store.GetInt("coins", -1), c.coins);
            EXPECT_EQ(store.GetFloat("version", -1), 0.01f);
        }
        // A repair takes over the old key and removes it: coins 9 with level 12 becomes completed
        // 12. When "level" is the only key, the player starts at level 1 and the key stays, still
        // 12.
        EXPECT_EQ(store.HasKey("level"), c.legacyLeft.has_value());
        if (c.legacyLeft) {
            EXPECT_EQ(store.GetInt("level"), *c.legacyLeft);
        }
    }
    support::PlatformLog::SetEcho(echo);
}

TEST(SaveRepair, ARecordThatNeedsNoRepairIsNotRewritten) {
    const bool echo = support::PlatformLog::SetEcho(false);
    support::testing::TemporaryDirectory temp;
    const LevelSettings catalogue = testing::ProgressCatalogue();
    {
        // The inner scope ends this store before another is opened on the same directory, so the
        // next one has to get the record from disk.
        engine::Preferences store(temp.Path());
        Put(store, Whole(5, DEFAULT));
        // Without a written record the Save below would create a new one, and the test would no
        // longer be about loading.
        ASSERT_TRUE(store.Flush());
    }
    engine::Preferences store(temp.Path());
    Save save(store, catalogue);
    EXPECT_EQ(save.LevelID(), 5);
    // Writes out whatever loading may have changed, so that a changed sequence would show up in
    // the next read.
    EXPECT_TRUE(store.Flush());
    support::PlatformLog::Capture log;
    // A third store on the same path reads what is on disk rather than the values that the second
    // one holds in memory.
    engine::Preferences reread(temp.Path());
    EXPECT_EQ(reread.GetString("sequence"), DEFAULT);
    support::PlatformLog::SetEcho(echo);
}

}  // namespace
}  // namespace game
