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
#include "engine/platform/DataDirectory.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    app::GameOptions game;
    app::WindowShotOptions shot;
    CLI::App cli{"Driftwood: gather boards, grow the raft, fend off the sharks"};
    cli.add_flag("--headless", options.headless, "No window, no sound: a fixed 1/60 s step");
    auto* frames = cli.add_option("--frames", options.frames,
                                  "Frames to run headless, or before the window closes (default: until closed)")
        ->check(CLI::Validator(
            [](const std::string& value) {
                // Digits only and at most twelve of them, so that the number can neither be negative
                // nor overflow on its way into a 64-bit count.
                const bool digits = value.find_first_not_of("0123456789") == std::string::npos;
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
                const auto parsed = engine::SafeAreaOption::Parse(value);
                const auto* error = std::get_if<std::string>(&parsed);
                return error ? *error : std::string();
            },
            "SAFE-AREA"));
    cli.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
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
    app::AddGameOptions(cli, game);
    app::AddWindowShotOption(cli, shot);
    CLI11_PARSE(cli, argc, argv);
    options.framesGiven = frames->count() > 0;
    if (!safeArea.empty()) options.safeArea = std::get<engine::SafeAreaOption>(engine::SafeAreaOption::Parse(safeArea));
    if (options.resourceRoots.empty()) options.resourceRoots = app::DefaultResourceRoots();
    engine::DataDirectory::SetOverride(options.dataDir);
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

    if (options.headless && !options.screenshot.empty()) {
        fmt::print(stderr, "driftwood: --screenshot needs rendering; drop --headless\n");
        return 2;
    }
    if (!shot.window.empty()) {
        if (options.headless || options.screenshot.empty()) {
            fmt::print(stderr, "driftwood: --window needs --screenshot and rendering\n");
            return 2;
        }
        return app::RunWindowShot(options, game, shot);
    }
    return options.headless ? app::RunHeadless(options, game) : app::RunWindowed(options);
}
