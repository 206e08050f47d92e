#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/SafeAreaOption.h"

namespace app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    // The window shows the renderer's demo scene instead of the game.
    bool demo = false;
    std::int64_t frames = 600;
    // Whether --frames was given: a window then closes after that many frames.
    bool framesGiven = false;
    // Window size in screen points.
    std::int32_t width = 540, height = 960;
    // Where to write the last frame as PNG; empty: no screenshot.
    std::string screenshot;
    // Unset: a fresh seed each run (printed, so that a run can be repeated).
    std::optional<std::int32_t> seed;
    // The data directory (engine::DataDirectory's override); empty means the environment's.
    std::string dataDir;
    // Folders resources are read from, the first that holds a file winning; empty means the build's
    // defaults (DefaultResourceRoots).
    std::vector<std::string> resourceRoots;
    // The autoplay bot plays in the window instead of the player (app::WindowBot).
    bool bot = false;
    // A simulated safe area (--safe-area); unset: the platform's.
    std::optional<engine::SafeAreaOption> safeArea;
};

// Gives the screen the simulated safe area for its current size, when --safe-area asked for one,
// else the one the platform reports (the phone's, in the browser); call it again after the screen's
// size changes.
void ApplySafeArea(const AppOptions& options, engine::Screen& screen);

// The source assets folder, then the build's generated resources, as the build configured them.
std::vector<std::string> DefaultResourceRoots();

}  // namespace app
