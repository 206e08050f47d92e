#pragma once

#include <cstdint>
#include <string>

#include "AppOptions.h"
#include "GameOptions.h"

namespace app {

// Levels the bot plays when the window cannot be seen.
inline constexpr std::int32_t FALLBACK_LEVELS = 3;

// The windowed game's stand-in on a machine without a display (app::MissingDisplay gives `reason`):
// one line on standard error says so, then the bot plays FALLBACK_LEVELS levels headless
// (RunAutoplay) on a scratch copy of the player's progress, so that it starts where the player
// stands and changes nothing; its result lines and summary go to standard output. The log's info
// lines are held back; its warnings and errors follow on standard error once the run ends.
// Answers RunAutoplay's exit code.
int PlayWithBotInstead(const AppOptions& options, const GameOptions& game, const std::string& reason);

}  // namespace app
