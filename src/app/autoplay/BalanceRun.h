#pragma once

#include <cstdint>
#include <string>

#include "AppOptions.h"
#include "GameOptions.h"
#include "app/autoplay/AutoplayOptions.h"
#include "engine/platform/Preferences.h"
#include "game/flow/LevelSettings.h"

namespace app {

// Sets a progress record in `store` whose current level is `id`, as a player reaches it: a tutorial
// level at its place in the tutorial (level number = its place + 1), a level of the default order at
// its place in that order (so that a win goes on to the next one), any other level as the first one
// after the tutorial; with no coins.
void PresetProgress(engine::Preferences& store, const game::LevelSettings& catalogue, std::int32_t id);

// How the bot did on one level of the catalogue.
struct LevelBalance {
    std::int32_t id = 0;
    // "tutorial", "normal", "bonus" or "boss".
    std::string kind;
    std::int32_t runs = 0, won = 0;
    std::int64_t coins = 0;
    // Raft segments standing at the ends of the runs, added up.
    std::int64_t segments = 0;
};

// {"id": 7, "kind": "normal", "runs": 50, "won": 31, "winRate": 0.62, "meanCoins": 31.4,
// "meanSegments": 2.6}: mean coins earned in the level per run, won or lost, and mean raft segments
// standing at its end (0 for a loss), which tells how close the wins were.
std::string BalanceLine(const LevelBalance& balance);

// --balance: the bot plays every level of the catalogue (tutorial first, then the other packs in
// order, each id once) options.runs times, each run a fresh game on a scratch progress record preset
// to that level (PresetProgress), run r seeded with the --seed (default 1) + r, the bot playing at
// --bot-skill, and prints one line per level on standard output. The player's progress is not
// touched. Answers the exit code: 0, or 1 after one line on standard error.
int RunBalance(const AppOptions& options, const GameOptions& game, const AutoplayOptions& autoplay);

}  // namespace app
