#pragma once

#include <cstdint>

namespace engine {

// Insets of the screen that system bars, notches and rounded corners cover, in pixels from each edge.
struct SafeAreaInsets {
    std::int32_t top = 0, bottom = 0, left = 0, right = 0;

    bool operator==(const SafeAreaInsets&) const = default;
};

// The drawable surface the world is shown on: its size in pixels and the part of it that is safe
// for content. The windowed run sets it from the window (and on every resize); headless it keeps the
// default portrait size unless a caller sets another. Cameras take their aspect from it and the UI
// canvas its scale and safe area. Main thread only; changes take effect for whatever reads it next.
class Screen {
public:
    static constexpr std::int32_t DEFAULT_WIDTH = 540;
    static constexpr std::int32_t DEFAULT_HEIGHT = 960;

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    // Width over height; a zero-height screen answers 1 so that projections stay finite.
    float Aspect() const {
        return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
    }
    const SafeAreaInsets& SafeArea() const { return _safeArea; }

    // Sizes below 1 pixel are taken as 1. Insets are clamped so that at least one pixel stays safe
    // in each direction.
    void SetSize(std::int32_t width, std::int32_t height);
    void SetSafeArea(SafeAreaInsets insets);

private:
    void ClampSafeArea();

    std::int32_t _width = DEFAULT_WIDTH;
    std::int32_t _height = DEFAULT_HEIGHT;
    SafeAreaInsets _safeArea;
};

}  // namespace engine
