/*
 * Measures how the bot fares on the catalogue's levels by playing them one at a time, from a fresh
 * start, and averaging the outcomes. RunBalance walks the ids from EveryLevel and calls PlayOnce
 * for every run. PlayOnce writes a preset progress record into its own scratch directory, starts a
 * new game on it and lets a new bot play a single level. The results meet in a LevelBalance as
 * sums, which BalanceLine turns into means. Failures travel up as exceptions, and RunBalance turns
 * them into exit code 1.
 */
#include "app/autoplay/BalanceRun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "app/GameStart.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/Bot.h"
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/ScratchDirectory.h"
#include "app/replay/InputTap.h"
#include "engine/core/FrameDriver.h"
#include "game/progress/Save.h"

namespace app {
namespace {

// Tutorial membership is tested before the level's own flags, so a tutorial level flagged as bonus
// still counts as "tutorial"; likewise a level with both flags is "bonus", not "boss".
std::string KindOf(const game::LevelSettings& catalogue, std::int32_t id) {
    const std::vector<std::int32_t> tutorial = catalogue.GetTutorialLevelsID();
    if (std::find(tutorial.begin(), tutorial.end(), id) != tutorial.end()) return "tutorial";
    const game::LevelPackItem& level = catalogue.GetLevelByID(id);
    return level.IsBonus ? "bonus" : level.IsBossLevel ? "boss" : "normal";
}

// Every id of the catalogue once: the tutorial's, then the other packs' in order.
std::vector<std::int32_t> EveryLevel(const game::LevelSettings& catalogue) {
    std::vector<std::int32_t> ids = catalogue.GetTutorialLevelsID();
    // The search runs over the list as it grows, so it drops repeats within the second list as
    // well as ids the tutorial already gave: tutorial {1, 2} and game levels {2, 5, 3, 5} give {1,
    // 2, 5, 3}.
    for (std::int32_t id : catalogue.GetAllGameLevelsID())
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

// Declaration order matters here: locals are destroyed in reverse, so the scratch directory
// outlives the game that keeps its preferences in it.
PlayedLevel PlayOnce(const HeadlessGameSettings& base, const BotSkill& skill,
                     const game::LevelSettings& catalogue, std::int32_t id) {
    ScratchDirectory scratch;
    {
        // The inner block ends this store's life before the game starts on the same directory, so
        // the two do not have the record open together.
        engine::Preferences store(scratch.Path());
        PresetProgress(store, catalogue, id);
        if (!store.Flush())
            throw AutoplayError("cannot write the balance run's progress in " + scratch.Path());
    }
    HeadlessGameSettings settings = base;
    settings.dataDir = scratch.Path();
    HeadlessGame game(settings);
    Bot bot(BotSeed(settings.seed), skill);
    InputTap tap(game.World(), false);
    // The drive callback looks at the world before each frame and passes the fixed step's length
    // as the elapsed time, which keeps the bot's clocks in game time. The result is taken from the
    // returned list, so the ended callback has nothing to do.
    const std::vector<PlayedLevel> played = PlayLevels(
        game, 1, [&] { bot.Step(LookAtTheGame(game.World()), engine::FixedStepDriver::STEP_SECONDS, tap); },
        [](const PlayedLevel&) {});
    // Guards the statistics: had the preset record led to another level, its result would be added
    // up under the wrong id.
    if (played.front().id != id)
        throw AutoplayError(fmt::format("balance: the progress set for level id {} loaded level id {}", id,
                                        played.front().id));
    return played.front();
}

}  // namespace

// Despite its name, COMPLETED_LEVELS_KEY receives the one-based number of the level to play. With
// a tutorial of 3 levels, its second one gets 2; the level at index 4 of the default order gets 3
// + 1 + 4 = 8; a level outside that order gets 4, with a sequence that holds nothing else.
void PresetProgress(engine::Preferences& store, const game::LevelSettings& catalogue, std::int32_t id) {
    const std::vector<std::int32_t> tutorial = catalogue.GetTutorialLevelsID();
    const auto place = std::find(tutorial.begin(), tutorial.end(), id);
    if (place != tutorial.end()) {
        store.SetInt(game::Save::COMPLETED_LEVELS_KEY,
                     static_cast<std::int32_t>(place - tutorial.begin()) + 1);
        store.SetString(game::Save::LEVEL_SEQUENCE_KEY,
                        game::Save::CreateSequence(catalogue.GetLevelsIDForDefaultSequence(true)));
    } else {
        const std::vector<std::int32_t> order = catalogue.GetLevelsIDForDefaultSequence(false);
        const auto at = std::find(order.begin(), order.end(), id);
        const bool inOrder = at != order.end();
        // In the default order: at its place there, so that a win goes on to the id after it. Elsewhere
        // a sequence of one id, whose place after the tutorial is its first (and only) entry.
        store.SetInt(game::Save::COMPLETED_LEVELS_KEY,
                     static_cast<std::int32_t>(tutorial.size()) + 1 +
                         (inOrder ? static_cast<std::int32_t>(at - order.begin()) : 0));
        store.SetString(game::Save::LEVEL_SEQUENCE_KEY,
                        game::Save::CreateSequence(inOrder ? order : std::vector{id}));
    }
    store.SetInt(game::Save::COIN_KEY, 0);
    store.SetFloat(game::Save::VERSION_KEY, game::Save::CURRENT_VERSION);
}

std::string BalanceLine(const LevelBalance& balance) {
    // At least 1, so a balance without runs prints zeros instead of dividing by zero; being a
    // double, it also keeps won / runs from being an integer division.
    const double runs = std::max(balance.runs, 1);
    // Doubled braces are fmt's escape for literal ones. The kind goes in without JSON escaping,
    // which suits the four plain words KindOf answers.
    return fmt::format(
        R"({{"id": {}, "kind": "{}", "runs": {}, "won": {}, "winRate": {:.2f}, "meanCoins": {:.1f}, "meanSegments": {:.1f}}})",
        balance.id, balance.kind, balance.runs, balance.won, balance.won / runs,
        static_cast<double>(balance.coins) / runs, static_cast<double>(balance.segments) / runs);
}

int RunBalance(const AppOptions& options, const GameOptions& game, const AutoplayOptions& autoplay) {
    try {
        const game::LevelSettings catalogue = ReadLevelCatalogue(options.resourceRoots);
        const std::int32_t firstSeed = options.seed.value_or(1);
        const std::vector<std::int32_t> ids = EveryLevel(catalogue);
        // Goes to standard error so that standard output holds nothing but the result lines.
        fmt::print(stderr, "driftwood: balance: {} levels, {} runs each, seeds {} to {}, bot skill {:.2f}\n",
                   ids.size(), autoplay.runs, firstSeed, firstSeed + autoplay.runs - 1, autoplay.botSkill);
        const BotSkill skill = SkillAt(autoplay.botSkill);
        // dataDir stays unset here; PlayOnce fills it in on its own copy with that run's scratch
        // directory.
        HeadlessGameSettings base;
        base.resourceRoots = options.resourceRoots;
        base.analyticsDelay = game.analyticsDelay;
        base.screenWidth = options.width;
        base.screenHeight = options.height;
        for (std::int32_t id : ids) {
            LevelBalance balance{id, KindOf(catalogue, id)};
            for (std::int32_t run = 0; run < autoplay.runs; ++run) {
                // The seeds start over for every level, so all levels are measured on the same
                // ones: first seed 1 with 50 runs gives 1 to 50 each time.
                base.seed = firstSeed + run;
                const PlayedLevel played = PlayOnce(base, skill, catalogue, id);
                ++balance.runs;
                balance.won += played.won;
                balance.coins += played.coins;
                balance.segments += played.segments;
            }
            fmt::print("{}\n", BalanceLine(balance));
            // Pushes the finished level's line out at once, even into a pipe, so a long run shows
            // its progress and a later failure does not hold back earlier results.
            std::fflush(stdout);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "driftwood: {}\n", error.what());
        return 1;
    }
}

}  // namespace app
