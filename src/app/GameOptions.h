#pragma once

#include <CLI/CLI.hpp>

namespace app {

// The game flow's command-line options.
struct GameOptions {
    // Seconds until the offline analytics SDK reports its remote configuration ready; above the
    // start-up's 5 s time-out it runs the time-out path.
    double analyticsDelay = 0.5;
    // Delete the stored progress (after saying what) instead of running the game.
    bool resetProgress = false;
};

// Adds --analytics-delay SECONDS and --reset-progress to the command line.
void AddGameOptions(CLI::App& cli, GameOptions& options);

}  // namespace app
