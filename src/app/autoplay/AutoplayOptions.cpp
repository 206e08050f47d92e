/*
 * Registers the bot's command-line options, each bound to a field of the caller's AutoplayOptions,
 * which must therefore outlive the parsing.
 */
#include "app/autoplay/AutoplayOptions.h"

namespace app {

void AddAutoplayOptions(CLI::App& cli, AutoplayOptions& options) {
    cli.add_flag("--autoplay", options.autoplay,
                 "Headless: the bot plays --levels levels through the joystick and the windows' buttons, one "
                 "JSON line per level on standard output, then a summary line");
    // Both ends of the range are allowed, so 0 and 100001 are refused at parsing. The help text
    // takes its default from the field's value at this moment, so a default has to be set before
    // this call.
    cli.add_option("--levels", options.levels,
                   "Levels the bot plays (a lost level played again counts again)")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    cli.add_option("--record", options.record,
                   "With --autoplay: write the run's input to this file, to replay it");
    // The file must exist when the command line is parsed, unlike the one for --record, which the
    // run itself writes. Its content is not checked until the run reads it.
    cli.add_option("--replay", options.replay,
                   "Play a recorded run back exactly (its seed, progress and input) and check that it prints "
                   "the same lines; the player's progress is not touched")
        ->check(CLI::ExistingFile);
    cli.add_flag(
        "--balance", options.balance,
        "Headless: the bot plays every level of the catalogue --runs times, each from a fresh record, "
        "and prints each level's win rate and mean coins");
    cli.add_option("--runs", options.runs, "Runs of each level for --balance")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    cli.add_option(
           "--bot-skill", options.botSkill,
           "How well the bot plays for --autoplay and --balance, 0 (a beginner) to 1 (an expert); the "
           "default is a typical player")
        ->check(CLI::Range(0.0f, 1.0f))
        ->capture_default_str();
}

}  // namespace app
