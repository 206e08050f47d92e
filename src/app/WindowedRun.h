#pragma once

#include "AppOptions.h"
#include "GameOptions.h"

namespace app {

// Opens the game's window, starts the game as the headless run does (GameStart; with options.demo
// the renderer's demo scene instead) and runs the real-time frame loop until the window is closed or
// Escape is pressed: frame time real but capped, frame rate capped (vsync is not always there),
// pointer input fed to the input layer, the game clock and all sound stopped while the window is
// minimised or out of focus. With options.screenshot it runs options.frames fixed steps instead and
// writes the last frame there as PNG. When start-up fails the window shows the failure's one line
// (also written to standard error) until it is closed. Answers the process exit code: non-zero
// after a start-up failure, and, after one line on standard error naming what is missing, when no
// window or GL context can be made. With options.bot the autoplay bot plays instead of the player
// (app::WindowBot). Either way a result line per level ends on standard output (PrintEndedLevel).
// In the browser build the real-time loop runs from the page's animation frames (engine::RunFrameLoop)
// and this does not return.
int RunWindowed(const AppOptions& options, const GameOptions& game);

}  // namespace app
