/*
 * Picks the screen's safe area, a simulated one winning over the platform's, and supplies the
 * build's resource folders; with neither area, the screen's stays untouched.
 */
#include "AppOptions.h"

#include "engine/render/PlatformSafeArea.h"

namespace app {

void ApplySafeArea(const AppOptions& options, engine::Screen& screen) {
    if (options.safeArea)
        screen.SetSafeArea(options.safeArea->InsetsFor(screen.Width(), screen.Height()));
    else if (const auto platform = engine::PlatformSafeArea())
        screen.SetSafeArea(*platform);
}

std::vector<std::string> DefaultResourceRoots() {
    return {DW_SOURCE_RESOURCES, DW_BUILD_RESOURCES};
}

}  // namespace app
