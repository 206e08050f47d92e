#include "engine/render/RenderWindow.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"

namespace {

struct SamplesCase {
    const char* name;
    std::int32_t softwareSamples;
};

class RenderWindowSamplesTest : public testing::TestWithParam<SamplesCase> {};

// The window opens once with the samples asked for on this (software) rasteriser: with some, the
// frame is drawn through a multisampled target and resolved so that an edge between pixel centres
// blends; with none it is drawn straight and the edge is hard. Either way the resolved frame is what
// the window's framebuffer holds, and presenting it waits for the frame before.
TEST_P(RenderWindowSamplesTest, FramesAreDrawnWithTheSamplesAskedForAndReadBackResolved) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string error;
    auto window = engine::RenderWindow::Open(
        engine::WindowOptions{.width = 120, .height = 120, .softwareSamples = GetParam().softwareSamples},
        error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->Samples(), GetParam().softwareSamples);
    engine::UiRenderer ui(window->Dialect());
    for (int frame = 0; frame < 3; ++frame) {
        window->BeginFrame();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine::ImageDraw image;
        // The left edge a quarter into pixel column 30, whose centre it covers.
        image.rect = {30.25f, 20, 60, 60};
        image.color = {1, 1, 1, 1};
        image.fill.visible = image.rect;
        ui.Add(image);
        ui.Flush(window->DrawableSize());
        window->EndFrame();
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0) << "after EndFrame the window's own framebuffer is bound";
        const engine::PixelImage pixels = engine::Renderer::ReadPixels(window->DrawableSize());
        const std::uint32_t inside = pixels.At(60, 50) >> 24, edge = pixels.At(30, 50) >> 24,
                            outside = pixels.At(29, 50) >> 24;
        EXPECT_EQ(inside, 0xFFu);
        EXPECT_EQ(outside, 0u);
        if (GetParam().softwareSamples > 0) {
            EXPECT_GT(edge, 0u) << "a partly covered pixel blends";
            EXPECT_LT(edge, 0xFFu) << "a partly covered pixel blends";
        } else {
            EXPECT_EQ(edge, 0xFFu) << "without samples the pixel whose centre is covered is whole";
        }
        window->Present();
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, RenderWindowSamplesTest,
                         testing::Values(SamplesCase{"none", 0}, SamplesCase{"four", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
