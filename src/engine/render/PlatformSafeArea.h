#pragma once

#include <optional>

#include "engine/core/Screen.h"

namespace engine {

// The safe area the platform reports for the window, in drawable pixels, read afresh at each call so
// that rotation is followed: in the browser build the page's CSS safe-area insets
// (env(safe-area-inset-*), measured by web/driftwood-page.js) at the canvas's pixel ratio; nothing
// where the platform reports none (a desktop window, or no page around the game).
std::optional<SafeAreaInsets> PlatformSafeArea();

}  // namespace engine
