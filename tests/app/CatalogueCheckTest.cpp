// The level catalogue as start-up checks it, on a resource folder layered over the shipped one: a
// catalogue the game cannot play from stops the start with one line and leaves the stored progress
// alone; a stored sequence left by a faulty catalogue is mended once the catalogue is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "RunDriftwood.h"
#include "support/io/TemporaryDirectory.h"

namespace {

using app_test::Driftwood;
using app_test::GameRunResult;
using app_test::ReadAll;

// Used both to read the catalogue that the cases alter and as the resource folder under the layer.
const std::string SHIPPED_ROOT = std::string(DW_SOURCE_DIR) + "/assets/Resources";

// Gives a fresh copy at each call, so every case starts from the shipped catalogue and changes
// only its own.
nlohmann::json ShippedCatalogue() {
    return nlohmann::json::parse(ReadAll(SHIPPED_ROOT + "/Data/LevelSettings.json"));
}

// One faulty catalogue, built when its test runs. `error` is the whole message after the program's
// name, not just a part of it.
struct BadCatalogue {
    const char* name;
    std::function<nlohmann::json()> catalogue;
    std::string error;
};

// Lets GoogleTest print a failing case by its name instead of its bytes.
void PrintTo(const BadCatalogue& catalogue, std::ostream* out) {
    *out << catalogue.name;
}

class BadCatalogues : public ::testing::TestWithParam<BadCatalogue> {
protected:
    // First, because the paths below are made from it.
    support::testing::TemporaryDirectory temp;
    std::string data = temp.Path() + "/data";
    std::string layer = temp.Path() + "/layer";
};

TEST_P(BadCatalogues, StopTheStartWithOneLineAndLeaveTheProgressAlone) {
    // A run on the shipped catalogue comes first, so that there is stored progress which the
    // faulty start could damage.
    ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
    const std::string stored = ReadAll(data + "/preferences.json");
    std::filesystem::create_directories(layer + "/Data");
    // Takes the place of the shipped catalogue, as the layer is listed first below; all other
    // resources still come from the shipped folders.
    std::ofstream(layer + "/Data/LevelSettings.json") << GetParam().catalogue().dump();
    const GameRunResult run =
        Driftwood(temp, {"--headless", "--frames", "100", "--data-dir", data, "--resources", layer,
                         "--resources", SHIPPED_ROOT, "--resources", DW_BUILD_RESOURCES});
    EXPECT_EQ(run.exitCode, 1);
    // The prefix and the line break pin down the full line, so extra words at its end would fail.
    EXPECT_NE(run.err.find("driftwood: " + GetParam().error + "\n"), std::string::npos) << run.err;
    // Compared as text, so even a rewrite with the same values in another layout would show.
    EXPECT_EQ(ReadAll(data + "/preferences.json"), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCatalogues,
    ::testing::Values(
        BadCatalogue{"NoPacks",
                     [] {
                         nlohmann::json catalogue = ShippedCatalogue();
                         // The key stays, with an empty list, so this is a catalogue without
                         // levels and not one with a missing field.
                         catalogue["SetOfLevelPacks"] = nlohmann::json::array();
                         return catalogue;
                     },
                     "Data/LevelSettings: the catalogue holds no active level"},
        BadCatalogue{"EveryPackSwitchedOff",
                     [] {
                         nlohmann::json catalogue = ShippedCatalogue();
                         // The levels are still in the file, but with this flag on every pack none
                         // of them counts as active, so the error is the same as for no packs.
                         for (auto& pack : catalogue["SetOfLevelPacks"]) pack["ActivityFlag"] = 1;
                         return catalogue;
                     },
                     "Data/LevelSettings: the catalogue holds no active level"},
        BadCatalogue{"ATutorialIdTwice",
                     [] {
                         nlohmann::json catalogue = ShippedCatalogue();
                         auto& tutorial = catalogue["SetOfLevelPacks"][0]["Levels"];
                         // Repeats the first level, id 1, inside its own pack. Pushing an element
                         // of the same array is fine, since std::vector copes with an argument
                         // that refers into itself.
                         tutorial.push_back(tutorial[0]);
                         return catalogue;
                     },
                     "Data/LevelSettings: level id 1 stands in the catalogue twice; every active level needs "
                     "an id of its own"},
        BadCatalogue{"AnIdInTwoPacks",
                     [] {
                         nlohmann::json catalogue = ShippedCatalogue();
                         // The fourth level of the second pack, id 7, is added to the third pack
                         // as well, so the check has to compare ids across packs and not only
                         // within one.
                         catalogue["SetOfLevelPacks"][2]["Levels"].push_back(
                             catalogue["SetOfLevelPacks"][1]["Levels"][3]);
                         return catalogue;
                     },
                     "Data/LevelSettings: level id 7 stands in the catalogue twice; every active level needs "
                     "an id of its own"}),
    [](const auto& info) { return std::string(info.param.name); });

// A player past the tutorial whose stored sequence still names a tutorial id twice, as a catalogue
// that listed it twice once wrote it.
TEST(CatalogueMended, AStoredSequenceWithTutorialIdsAfterTheTutorialIsRepairedAtTheFirstStart) {
    support::testing::TemporaryDirectory temp;
    const std::string data = temp.Path() + "/data";
    // The first run writes a complete preferences file; the test then changes two values in it and
    // keeps the rest.
    ASSERT_EQ(Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data}).exitCode, 0);
    nlohmann::json stored = nlohmann::json::parse(ReadAll(data + "/preferences.json"));
    stored["completed"] = 4;
    // The fourth entry is the repeated id 1, so a start that used this sequence as it stands would
    // report level 4 by id 1.
    stored["sequence"] = "1.2.3.1.4.5.6.7.9.10.11.12.8.13";
    std::ofstream(data + "/preferences.json") << stored.dump();

    const GameRunResult run = Driftwood(temp, {"--headless", "--frames", "30", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string sequence = nlohmann::json::parse(ReadAll(data + "/preferences.json")).at("sequence");
    // The dots around both sides make whole ids match: ".1." is not found in ".11.13.", where a
    // plain "1" would be. None of the three may remain anywhere, not even at the front.
    for (const std::string tutorial : {"1", "2", "3"})
        EXPECT_EQ(("." + sequence + ".").find("." + tutorial + "."), std::string::npos) << sequence;
    // The comma keeps id 1 apart from ids such as 10 or 11. The check after this one shows that
    // the line was printed at all, without which this one would prove nothing.
    EXPECT_EQ(run.out.find("progress: level 4 by id 1,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("progress: level 4 by id "), std::string::npos) << run.out;
}

}  // namespace
