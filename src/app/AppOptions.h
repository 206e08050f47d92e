#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::int64_t frames = 600;
    // Unset: a fresh seed each run (printed, so that a run can be repeated).
    std::optional<std::int32_t> seed;
    // Kept for the layers that read and write the data directory; empty means their default.
    std::string dataDir;
};

}  // namespace app
