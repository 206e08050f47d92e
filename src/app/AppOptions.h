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
    std::int64_t frames = 600;
    // Unset: a fresh seed each run (printed, so that a run can be repeated).
    std::optional<std::int32_t> seed;
    // The data directory (engine::DataDirectory's override); empty means the environment's.
    std::string dataDir;
    // Folders resources are read from, the first that holds a file winning; empty means the build's
    // defaults (DefaultResourceRoots).
    std::vector<std::string> resourceRoots;
    // A simulated safe area (--safe-area); unset: the platform's.
    std::optional<engine::SafeAreaOption> safeArea;
};

// The source assets folder, then the build's generated resources, as the build configured them.
std::vector<std::string> DefaultResourceRoots();

}  // namespace app
