#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderWindow.h"

namespace render_test {

// A window on SDL's offscreen driver (EGL on Mesa's software renderer, no display needed), with
// two rasteriser threads, as every rendering test and benchmark uses. Its frames are the same to
// the pixel from run to run.
inline std::unique_ptr<engine::RenderWindow> OpenOffscreen(int width = 540, int height = 960) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    // The same rasteriser everywhere, so that pictures compare to the pixel with the reference.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string error;
    auto window = engine::RenderWindow::Open(engine::WindowOptions{.width = width, .height = height}, error);
    EXPECT_TRUE(window) << error;
    return window;
}

}  // namespace render_test
