#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "AppOptions.h"
#include "GameOptions.h"
#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/HeadlessGame.h"
#include "app/autoplay/LevelWatch.h"

namespace app {

// A bot or replay run that cannot go on; its message is the line to print.
class AutoplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Game time after which a level that has not ended counts as stuck.
inline constexpr float MAX_LEVEL_SECONDS = 900;

// Runs `game` until `count` levels have ended. Before every frame `drive` pushes that frame's input
// (the bot's touches or a replay's); after every frame that ends a level `ended` hears of it. Raises
// AutoplayError when start-up stops or a level does not end within MAX_LEVEL_SECONDS.
std::vector<PlayedLevel> PlayLevels(HeadlessGame& game, std::int32_t count,
                                    const std::function<void()>& drive,
                                    const std::function<void(const PlayedLevel&)>& ended);

// The seed of the bot's own randomness for a run's seed.
std::uint32_t BotSeed(std::int32_t seed);

// {"summary": {"levels": 3, "won": 2, "lost": 1, "coins": 40, "time": 150.2, "level": 3,
// "objects": 320}}: levels played, won and lost, coins kept (those of won levels), level time in all,
// the level number the preferences file holds at the end (0 when it holds none) and the world's
// object count at the end.
std::string SummaryLine(const std::vector<PlayedLevel>& played, std::int32_t finalLevel, std::size_t objects);

// --autoplay: the bot plays options.levels levels headless on the player's progress record (the
// data directory's), printing a line per level and the summary on standard output (the log and the
// run's settings go to standard error); --record writes the run to a file. --replay plays a recorded
// run back on a scratch copy of the progress it started from, prints its lines and checks them
// against the recording. Answers the exit code: 0, or 1 after one line on standard error (a file that
// cannot be read or written, start-up stopped, a level that never ends, a replay that differs, or
// progress that the data directory does not hold at the end).
int RunAutoplay(const AppOptions& options, const GameOptions& game, const AutoplayOptions& autoplay);

}  // namespace app
