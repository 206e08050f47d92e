/*
 * Keeps size and insets consistent by clamping the insets again whenever either changes.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(std::int32_t width, std::int32_t height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    ClampSafeArea();
}

void Screen::SetSafeArea(SafeAreaInsets insets) {
    _safeArea = insets;
    ClampSafeArea();
}

void Screen::ClampSafeArea() {
    auto clampPair = [](std::int32_t& a, std::int32_t& b, std::int32_t extent) {
        a = std::clamp(a, 0, extent - 1);
        // The first inset wins: with height 100, top 120 and bottom 30 become 99 and 0, leaving
        // one pixel.
        b = std::clamp(b, 0, extent - 1 - a);
    };
    clampPair(_safeArea.top, _safeArea.bottom, _height);
    clampPair(_safeArea.left, _safeArea.right, _width);
}

}  // namespace engine
