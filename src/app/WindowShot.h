#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "AppOptions.h"
#include "GameOptions.h"

namespace app {

// The game's windows shown for a screenshot: `driftwood --screenshot PATH --frames N --window NAME`
// runs the real game in a window (offscreen where there is no display), drives it to the named
// window as a player would get there, and writes frame N. Names: LoadWindow, StartWindow,
// PlayWindow, TutorialWindow, WinWindow, LoseWindow, MenuWindow, GDPRWindow. With --bot the bot
// plays the game instead (app::WindowBot) until the window shows, as a level won or lost, and frame
// N is then at most the one that comes once the window has finished appearing.
// With --aim DEGREES and the PlayWindow, a finger holds the joystick at full deflection from ten
// frames after play starts, so that the aim points DEGREES clockwise from straight ahead (0 ahead, 90 to
// the right, 180 back towards the camera); a shot 90 or more frames after play starts sees it at
// full power.
struct WindowShotOptions {
    std::string window;
    std::optional<float> aimDegrees;
};

// Adds --window NAME (checked against the names above) and --aim DEGREES.
void AddWindowShotOption(CLI::App& cli, WindowShotOptions& options);

// Answers the exit code: 1 when the window, the renderer or the game cannot start, or the game is
// not ready for the window (with the bot: does not show it) within the frames asked for.
int RunWindowShot(const AppOptions& options, const GameOptions& game, const WindowShotOptions& shot);

}  // namespace app
