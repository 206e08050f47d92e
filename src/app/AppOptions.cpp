/*
 * Applies a simulated safe area to a screen and names the build's two resource folders, sources
 * first.
 */
#include "AppOptions.h"

namespace app {

void ApplySafeArea(const AppOptions& options, engine::Screen& screen) {
    if (options.safeArea) screen.SetSafeArea(options.safeArea->InsetsFor(screen.Width(), screen.Height()));
}

std::vector<std::string> DefaultResourceRoots() {
    return {DW_SOURCE_RESOURCES, DW_BUILD_RESOURCES};
}

}  // namespace app
