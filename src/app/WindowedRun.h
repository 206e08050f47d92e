#pragma once

#include "AppOptions.h"

namespace app {

// Opens the game's window and runs the real-time frame loop until the window is closed or Escape is
// pressed: frame time real but capped, frame rate capped (vsync is not always there), the game clock
// stopped while the window is minimised or out of focus. With options.screenshot it runs
// options.frames fixed steps instead and writes the last frame there as PNG. Answers the process
// exit code: non-zero, after one line on standard error naming what is missing, when no window or
// GL context can be made.
int RunWindowed(const AppOptions& options);

}  // namespace app
