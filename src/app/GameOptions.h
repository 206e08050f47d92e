#pragma once

#include <cstdint>
#include <optional>

#include <CLI/CLI.hpp>

namespace app {

// The game flow's command-line options.
struct GameOptions {
    // Seconds until the offline analytics SDK reports its remote configuration ready; above the
    // start-up's 5 s time-out it runs the time-out path.
    double analyticsDelay = 0.5;
    // Delete the stored progress (after saying what) instead of running the game.
    bool resetProgress = false;
    // Start at this level id of the catalogue (app::LevelStart); unset: where the record stands.
    std::optional<std::int32_t> level;
};

// Adds --analytics-delay SECONDS, --reset-progress and --level ID to the command line.
void AddGameOptions(CLI::App& cli, GameOptions& options);

}  // namespace app
