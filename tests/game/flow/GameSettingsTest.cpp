/*
 * Checks loading of the level catalogue, the errors a bad one produces, and the stored sound and
 * vibration switches. The settings are static and shared by the whole process, so what one test
 * leaves behind could reach the next; building a new world puts them back to their defaults.
 * Catalogue tests run with a resources scope in place, while the switch tests work directly on a
 * preferences store in a temporary directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "game/GameTypes.h"
#include "game/flow/GameFixtures.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/StartupError.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

using Ids = std::vector<std::int32_t>;

class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() : _echo(support::PlatformLog::SetEcho(false)) { RegisterGameTypes(); }
    // Puts back the echo setting found at construction instead of assuming it was on.
    ~GameSettingsTest() override { support::PlatformLog::SetEcho(_echo); }

    // Loads the catalogue from `text` as "Data/LevelSettings.json"; answers the start-up error's
    // text, or "" when it loaded.
    std::string LoadCatalogue(const std::string& text) {
        // The in-memory file comes ahead of the shipped folder, so this text is used in place of
        // the real catalogue.
        auto resources = testing::MakeResources({{"Data/LevelSettings.json", text}});
        // Lasts until the function returns, so the next call starts with its own resources.
        GameResources::Scope scope(*resources);
        try {
            GameSettings::Load(&store);
        } catch (const StartupError& error) {
            return error.what();
        }
        return "";
    }

    engine::World world;
    support::testing::TemporaryDirectory temp;
    // Has to follow the temporary directory: it is built from that path and is destroyed before
    // the directory is.
    engine::Preferences store{temp.Path()};

private:
    bool _echo;
};

TEST_F(GameSettingsTest, InactivePacksGoWithAllTheirLevelsAndInactiveLevelsGoFromActivePacks) {
    // A flag of 0 or none means active, and any other value here means inactive. Level 1 has no
    // flag but goes with its pack, levels 2 and 4 go on their own flags, and 6 goes with its pack.
    // That leaves 3 and 5, plus a last pack emptied of level 7.
    ASSERT_EQ(LoadCatalogue(R"({"DefaultSequence": [3], "SetOfLevelPacks": [
        {"IsTutorial": true, "ActivityFlag": 1, "Levels": [{"ID": 1}]},
        {"ActivityFlag": 0, "Levels": [{"ID": 2, "ActivityFlag": 1}, {"ID": 3}, {"ID": 4, "ActivityFlag": 5}, {"ID": 5}]},
        {"ActivityFlag": 2, "Levels": [{"ID": 6}]},
        {"ActivityFlag": 0, "Levels": [{"ID": 7, "ActivityFlag": 1}]}]})"),
              "");
    EXPECT_TRUE(GameSettings::isLoad);
    ASSERT_EQ(GameSettings::Levels.SetOfLevelPacks.size(), 2u) << "the empty pack stays";
    EXPECT_EQ(GameSettings::Levels.GetAllGameLevelsID(), (Ids{3, 5}));
    // This was the fourth pack in the text; it moved to index 1 when the first and third were
    // dropped.
    EXPECT_TRUE(GameSettings::Levels.SetOfLevelPacks[1].Levels.empty());
    EXPECT_TRUE(GameSettings::Levels.GetTutorialLevelsID().empty());
}

TEST_F(GameSettingsTest, ABadCatalogueStopsWithOneLineNamingTheFileAndTheProblemAndLeavesTheStoreAlone) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"DefaultSequence": [1, 2)", "Data/LevelSettings.json: parse error at line 1"},
        {R"([1, 2])", "Data/LevelSettings.json: (root): expected an object, got an array"},
        {R"({"DefaultSequence": "4.5"})", "Data/LevelSettings.json: /DefaultSequence: expected an array"},
        {R"({"SetOfLevelPacks": [{"Levels": [{"ID": "seven"}]}]})",
         "Data/LevelSettings.json: /SetOfLevelPacks/0/Levels/0/ID: expected"},
        {R"({"SetOfLevelPacks": [{"IsTutorial": 1}]})",
         "Data/LevelSettings.json: /SetOfLevelPacks/0/IsTutorial"},
        {R"({"Levels": []})", "Data/LevelSettings.json: /Levels: unknown field"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadCatalogue(c.text);
        // Searches for a part of the message, since the parser may add details after it. A
        // catalogue that wrongly loads gives an empty text, in which nothing is found, so that
        // fails too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
    // The six loads share this store, so a single early write by one of them would show here.
    EXPECT_FALSE(store.HasKey(GameSettings::SOUND_KEY)) << "nothing read or written before the catalogue";
}

TEST_F(GameSettingsTest, AMissingCatalogueNamesTheResource) {
    // Built by hand from an empty source, because the usual helper would add the shipped folder
    // and find the real catalogue there.
    auto resources = std::make_unique<engine::Resources>(
        std::make_unique<reflect_test::FakeFileSource>(std::map<std::string, std::string>{}));
    GameResources::Scope scope(*resources);
    try {
        GameSettings::Load(&store);
        FAIL() << "loaded without a catalogue";
    } catch (const StartupError& error) {
        EXPECT_STREQ(error.what(), "Data/LevelSettings: resource not found");
    }
}

TEST_F(GameSettingsTest, TheShippedCatalogueHasThreeTutorialLevelsAndADefaultSequenceOfKnownLevels) {
    auto resources = testing::MakeResources();
    GameResources::Scope scope(*resources);
    GameSettings::Load(&store);
    EXPECT_EQ(GameSettings::Levels.GetTutorialLevelsID(), (Ids{1, 2, 3}));
    ASSERT_EQ(GameSettings::Levels.DefaultSequence.size(), 10u);
    // Looking up an unknown id throws, so this proves that the sequence names only levels in the
    // catalogue.
    for (std::int32_t id : GameSettings::Levels.DefaultSequence)
        EXPECT_NO_THROW((void)GameSettings::Levels.GetLevelByID(id)) << id;
}

TEST_F(GameSettingsTest, PlayerSettingsReadBothKeysOrResetBothToOn) {
    struct Case {
        // An empty optional means the key is absent from the store, which is different from a
        // stored 0.
        std::optional<int> sound, vibro;
        bool soundOn, vibroOn;
        int storedSound, storedVibro;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true, 1, 1},  // first start
        {0, 1, false, true, 0, 1},
        {1, 0, true, false, 1, 0},
        {0, std::nullopt, true, true, 1, 1},  // only one key: both back on and rewritten
        {std::nullopt, 0, true, true, 1, 1},
        {7, 0, true, false, 7, 0},  // any value but 0 is on
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        if (c.sound) store.SetInt("sound", *c.sound);
        if (c.vibro) store.SetInt("vibro", *c.vibro);
        // Both start off, so an expected "on" can only come from the load.
        GameSettings::SoundIsActive = GameSettings::VibrationIsActive = false;
        GameSettings::LoadPlayerSettings(store);
        EXPECT_EQ(GameSettings::SoundIsActive, c.soundOn);
        EXPECT_EQ(GameSettings::VibrationIsActive, c.vibroOn);
        // The default of -1 tells a missing key from a stored 0. The case that stores 7 also shows
        // that a complete pair is read without being rewritten as 1.
        EXPECT_EQ(store.GetInt("sound", -1), c.storedSound);
        EXPECT_EQ(store.GetInt("vibro", -1), c.storedVibro);
    }
}

TEST_F(GameSettingsTest, TogglesFlipAndStoreAtOnce) {
    // The store is empty, so this turns both switches on and writes 1 for each. One sound toggle
    // must then end at 0, and two vibration toggles back at 1.
    GameSettings::LoadPlayerSettings(store);
    GameSettings::SoundToggle(&store);
    EXPECT_FALSE(GameSettings::SoundIsActive);
    EXPECT_EQ(store.GetInt("sound", -1), 0);
    GameSettings::VibrationToggle(&store);
    GameSettings::VibrationToggle(&store);
    EXPECT_TRUE(GameSettings::VibrationIsActive);
    EXPECT_EQ(store.GetInt("vibro", -1), 1);
}

// Uses no fixture, because the fixture would create a world before the body runs, and here the
// moment of creation is what is tested.
TEST(GameSettingsReset, EveryWorldStartsWithNothingLoaded) {
    RegisterGameTypes();
    GameSettings::isLoad = true;
    GameSettings::SoundIsActive = false;
    GameSettings::Levels.DefaultSequence = {1};
    {
        support::testing::TemporaryDirectory temp;
        engine::Preferences store(temp.Path());
        auto resources = testing::MakeResources();
        GameResources::Scope scope(*resources);
        GameSettings::Load(&store);  // registers the reset, which takes effect with the next world
    }
    // The load found no stored keys and switched sound on, so it is turned off again; otherwise
    // the check after the new world could pass without a reset.
    GameSettings::SoundIsActive = false;
    engine::World world;
    EXPECT_FALSE(GameSettings::isLoad);
    EXPECT_TRUE(GameSettings::SoundIsActive);
    // Parentheses make this ten zeros; braces would make a list of the two numbers 10 and 0.
    EXPECT_EQ(GameSettings::Levels.DefaultSequence, Ids(10, 0));
}

}  // namespace
}  // namespace game
