/*
 * Parses the command line, rejects options that contradict each other, and hands over to exactly
 * one kind of run, whose result becomes the exit code. The order between parsing and that choice
 * matters: the data directory is overridden first, then the display is probed, the directory
 * locked, and a reset or a level start carried out. The lock and the level start are locals of
 * main, so both last until the chosen run returns. Checks made here answer 2 for a command line
 * that cannot be honoured and 1 for a failure while preparing.
 */
#include <optional>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "AppOptions.h"
#include "GameOptions.h"
#include "HeadlessRun.h"
#include "ResetProgress.h"
#include "WindowShot.h"
#include "WindowSize.h"
#include "WindowedRun.h"
#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/BalanceRun.h"
#include "app/launch/DisplayCheck.h"
#include "app/launch/HeadlessFallback.h"
#include "app/launch/StartLevel.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    app::GameOptions game;
    app::AutoplayOptions autoplay;
    app::WindowShotOptions shot;
    CLI::App cli{"Driftwood: gather boards, grow the raft, fend off the sharks"};
    cli.add_flag("--headless", options.headless, "No window, no sound: a fixed 1/60 s step");
    cli.add_flag("--demo", options.demo, "The window shows the renderer's demo scene instead of the game");
    // The option is kept so that its count can later tell a frame number the user typed from the
    // default value.
    auto* frames =
        cli.add_option("--frames", options.frames,
                       "Frames to run headless, or before the window closes (default: until closed)")
            ->check(CLI::Validator(
                [](const std::string& value) {
                    // Digits only and at most twelve of them, so that the number can neither be negative
                    // nor overflow on its way into a 64-bit count.
                    const bool digits = value.find_first_not_of("0123456789") == std::string::npos;
                    // An empty text also passes the digit search, as nothing in it is a non-digit,
                    // so it needs its own test. "600" is accepted; "-5", "1.5" and a
                    // thirteen-digit number are refused. For CLI11, an empty returned string means
                    // valid and other text is the error shown.
                    return !value.empty() && digits && value.size() <= 12
                               ? std::string()
                               : "must be a whole number from 0 to 999999999999, got '" + value + "'";
                },
                "FRAMES"))
            ->capture_default_str();
    cli.add_option("--seed", options.seed, "Seed of the random generator (default: a fresh one, printed)");
    cli.add_option("--data-dir", options.dataDir, "Directory of the preferences and save files");
    cli.add_option("--resources", options.resourceRoots,
                   "A resource folder; repeat it to layer several, the first that holds a file winning "
                   "(default: the source assets, then the build's generated resources)")
        ->allow_extra_args(false);
    std::string safeArea;
    cli.add_option("--safe-area", safeArea,
                   "Simulate a safe area: TOP,BOTTOM,LEFT,RIGHT in pixels, or phone-notch for a typical "
                   "notched phone")
        ->check(CLI::Validator(
            [](const std::string& value) {
                // Parse answers either the option or an error text; the text is passed on as the
                // validator's message. Only the raw string is stored, and it is parsed again once
                // the command line is complete.
                const auto parsed = engine::SafeAreaOption::Parse(value);
                const auto* error = std::get_if<std::string>(&parsed);
                return error ? *error : std::string();
            },
            "SAFE-AREA"));
    cli.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               // CLI11 runs the check before this callback, so a size that does not parse never
               // gets here and the optional can be dereferenced.
               const auto size = app::ParseWindowSize(text);
               options.width = size->x;
               options.height = size->y;
           },
           "Window size in points, WxH (default 540x960)")
        ->check(CLI::Validator(
            [](const std::string& value) {
                return app::ParseWindowSize(value)
                           ? std::string()
                           : "must be WIDTHxHEIGHT with each side from 64 to 8192, got '" + value + "'";
            },
            "WxH"));
    cli.add_option("--screenshot", options.screenshot,
                   "Render --frames fixed steps (offscreen where there is no display) and write the last "
                   "frame to this PNG file");
    cli.add_flag("--bot", options.bot,
                 "In the window: the bot plays instead of you, one JSON line per level on standard output "
                 "(headless, use --autoplay)");
    app::AddGameOptions(cli, game);
    app::AddAutoplayOptions(cli, autoplay);
    app::AddWindowShotOption(cli, shot);
    // The macro returns from main on a parse error and also for --help, so everything below sees
    // only an accepted command line.
    CLI11_PARSE(cli, argc, argv);
    options.framesGiven = frames->count() > 0;
    // The validator has already accepted this text, so the variant holds a SafeAreaOption and
    // std::get does not throw.
    if (!safeArea.empty())
        options.safeArea = std::get<engine::SafeAreaOption>(engine::SafeAreaOption::Parse(safeArea));
    // Filled in only after parsing, so that folders given with --resources replace the default
    // ones instead of being layered with them.
    if (options.resourceRoots.empty()) options.resourceRoots = app::DefaultResourceRoots();
    // Must come before the first DataDirectory::Path() call below, as the lock, the reset and the
    // bot's copy of the record all ask for the directory there.
    engine::DataDirectory::SetOverride(options.dataDir);
    // These runs settle their own starting point or erase the record, so a chosen level would
    // contradict them.
    if (game.level && (game.resetProgress || autoplay.balance || !autoplay.replay.empty())) {
        fmt::print(stderr, "driftwood: --level cannot go with {}\n",
                   game.resetProgress ? "--reset-progress"
                   : autoplay.balance ? "--balance (it plays every level)"
                                      : "--replay (it starts where its recording did)");
        return 2;
    }
    // Any of the three modes that play without a window; used both to refuse --bot and to skip the
    // display probe.
    const bool headlessBot = autoplay.autoplay || autoplay.balance || !autoplay.replay.empty();
    if (options.bot && (options.headless || options.demo || headlessBot || game.resetProgress)) {
        // With several conflicts at once, only the first in this order is named: a headless bot
        // mode, then --headless, --demo and --reset-progress.
        fmt::print(stderr, "driftwood: --bot plays the game in its window; it cannot go with {}\n",
                   headlessBot        ? "--autoplay, --balance or --replay (they play headless)"
                   : options.headless ? "--headless (use --autoplay)"
                   : options.demo     ? "--demo"
                                      : "--reset-progress");
        return 2;
    }
    // A window without a display hands over to the bot on a scratch record.
    std::optional<std::string> noDisplay;
    // Only a run that would open the game's window for a player is probed. A screenshot is left
    // out because it can render offscreen, and the demo because the bot would be no substitute for
    // it.
    if (!options.headless && !options.demo && options.screenshot.empty() && !headlessBot &&
        !game.resetProgress)
        noDisplay = app::MissingDisplay(app::DisplayEnvironment::FromProcess(), app::ProbeVideo);
    // One game process per data directory, held for the whole run; replays, balance runs and the bot
    // that stands in for a missing display play on scratch copies, and the demo reads no progress.
    std::optional<engine::DataDirectoryLock> dataDirectoryLock;
    // Taken ahead of the reset and the level start, both of which may write to a data directory.
    // It depends on noDisplay, so the probe has to come first.
    if (autoplay.replay.empty() && !autoplay.balance && !options.demo && !noDisplay) {
        try {
            // A lock that cannot be taken ends the program here, before any progress is read or
            // changed.
            dataDirectoryLock.emplace(engine::DataDirectory::Path());
        } catch (const std::exception& error) {
            fmt::print(stderr, "driftwood: {}\n", error.what());
            return 1;
        }
    }
    // A reset ends the program without playing, and runs while the lock above is held.
    if (game.resetProgress) {
        std::string dataDir;
        try {
            dataDir = engine::DataDirectory::Path();
        } catch (const std::exception& error) {
            fmt::print(stderr, "driftwood: {}\n", error.what());
            return 1;
        }
        return app::ResetProgress(dataDir);
    }

    // Lives until the run ends: a scratch record goes with it.
    std::optional<app::LevelStart> levelStart;
    if (game.level) {
        try {
            // Built in place inside the try block but owned by the optional outside it, so a
            // scratch directory survives until main returns.
            levelStart.emplace(*game.level, options.dataDir, options.resourceRoots);
        } catch (const app::UnknownLevelError& error) {
            // An unknown id is a mistake on the command line and answers 2; the handler below
            // answers 1 for an unreadable catalogue or a directory that cannot be written. This
            // handler must stand first, since UnknownLevelError is also a std::exception.
            fmt::print(stderr, "driftwood: {}\n", error.what());
            return 2;
        } catch (const std::exception& error) {
            fmt::print(stderr, "driftwood: {}\n", error.what());
            return 1;
        }
        // From here on the run reads the prepared record. With a scratch record this moves the
        // directory away from the player's, while a lock taken earlier stays on the one resolved
        // before.
        engine::DataDirectory::SetOverride(levelStart->DataDir());
        if (levelStart->Scratch())
            fmt::print(
                stderr,
                "driftwood: starting at level id {} on a scratch progress record (yours is not touched)\n",
                *game.level);
        else
            fmt::print(stderr, "driftwood: the progress record in {} now stands at level id {}\n",
                       levelStart->DataDir(), *game.level);
    }

    // The bot and replays always run headless.
    if (autoplay.balance) return app::RunBalance(options, game, autoplay);
    // Returns before the checks below, so those concern only plain headless and windowed runs.
    if (autoplay.autoplay || !autoplay.replay.empty()) return app::RunAutoplay(options, game, autoplay);
    if (options.headless && (!options.screenshot.empty() || options.demo)) {
        fmt::print(stderr, "driftwood: {} needs rendering; drop --headless\n",
                   options.demo ? "--demo" : "--screenshot");
        return 2;
    }
    // A window shot needs both a picture file and a renderer, so it is settled before the ordinary
    // headless and windowed runs.
    if (!shot.window.empty()) {
        if (options.headless || options.screenshot.empty()) {
            fmt::print(stderr, "driftwood: --window needs --screenshot and rendering\n");
            return 2;
        }
        return app::RunWindowShot(options, game, shot);
    }
    if (options.headless) return app::RunHeadless(options, game);
    // When --level was given, the override above is already in force, so the bot copies the
    // prepared record and starts at that level.
    if (noDisplay) return app::PlayWithBotInstead(options, game, *noDisplay);
    return app::RunWindowed(options, game);
}
