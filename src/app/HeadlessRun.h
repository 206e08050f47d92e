#pragma once

#include "AppOptions.h"
#include "GameOptions.h"

namespace app {

// Runs the game headless for options.frames fixed steps, from the loader scene: the whole start-up,
// the current level loaded and the start window shown. The log shows on standard error; a summary
// goes to standard output. Answers the process exit code: 0, or 1 when start-up stopped (its one
// line printed on standard error) or the data directory cannot be had.
int RunHeadless(const AppOptions& options, const GameOptions& game);

}  // namespace app
