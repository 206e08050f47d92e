/*
 * Binds the game's options to the fields of the caller's GameOptions. CLI11 writes them during
 * parsing, so that object must outlive the parse.
 */
#include "GameOptions.h"

namespace app {

void AddGameOptions(CLI::App& cli, GameOptions& options) {
    cli.add_option("--analytics-delay", options.analyticsDelay,
                   "Seconds until the offline analytics SDK's remote configuration is ready (over 5: the "
                   "start-up's time-out path)")
        ->check(CLI::Range(0.0, 3600.0))
        ->capture_default_str();
    cli.add_flag("--reset-progress", options.resetProgress,
                 "Delete the stored progress in the data directory (it says what it deletes), so that the "
                 "player starts over");
    // The field is optional, so leaving the option out stays distinct from every id, 0 included.
    cli.add_option("--level", options.level,
                   "Start at this level id of the catalogue (assets/Resources/Data/LevelSettings.json): on a "
                   "scratch progress record, or on the record in --data-dir when given");
}

}  // namespace app
