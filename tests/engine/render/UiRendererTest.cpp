/*
 * Draws images and text with the UI renderer into a 200 by 200 offscreen window and judges the
 * result by the pixels read back. The tests queue draws with Add, send them with one Flush for the
 * drawable size and only then read. The fixture opens the window first, because the renderer is
 * built for that window's dialect, and clears to black so that untouched pixels read as 0x000000.
 */
#include "engine/render/UiRenderer.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace {

const engine::Color ORANGE = *engine::Color::FromHex("#FF8A3D");

class UiRendererTest : public testing::Test {
protected:
    void SetUp() override {
        window = render_test::OpenOffscreen(200, 200);
        // A fatal failure here ends the set-up and keeps the test body from running without a
        // window or renderer.
        ASSERT_TRUE(window);
        ui = std::make_unique<engine::UiRenderer>(window->Dialect());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The square covers 50 to 150 on both axes, centred on (100, 100), and starts out wholly
    // visible; tests change the fill afterwards.
    static engine::ImageDraw Square(float cornerRadius) {
        engine::ImageDraw image;
        image.rect = {50, 50, 100, 100};
        image.color = ORANGE;
        image.cornerRadius = cornerRadius;
        image.fill.visible = image.rect;
        return image;
    }
    // Drops the lowest byte, so 0xFF8A3DFF compares as 0xFF8A3D.
    std::uint32_t At(const engine::PixelImage& image, int x, int y) { return image.At(x, y) >> 8; }

    // Members are destroyed in reverse order, so the window must stay declared before the renderer
    // for it to outlive it.
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<engine::UiRenderer> ui;
};

TEST_F(UiRendererTest, RoundedCornersLeaveTheCornersOut) {
    ui->Add(Square(30));
    ui->Flush(window->DrawableSize());
    const auto image = engine::Renderer::ReadPixels(window->DrawableSize());
    EXPECT_EQ(At(image, 100, 100), 0xFF8A3Du);
    // With radius 30 the corner's circle is centred on (80, 80). The pixel at (52, 52) is about
    // 39.6 away from it and so stays black.
    EXPECT_EQ(At(image, 52, 52), 0x000000u) << "inside the square, outside its rounded corner";
    EXPECT_EQ(At(image, 52, 100), 0xFF8A3Du) << "the middle of an edge is square";
}

TEST_F(UiRendererTest, RadialFillSweepsClockwiseFromItsStart) {
    engine::ImageDraw image = Square(0);
    image.fillMethod = engine::FillMethod::Radial;
    image.fill.startDegrees = 0;
    image.fill.sweepDegrees = 90;  // from the top to the right: the upper-right quarter
    ui->Add(image);
    ui->Flush(window->DrawableSize());
    const auto pixels = engine::Renderer::ReadPixels(window->DrawableSize());
    // The four sample points lie 30 pixels from the centre on both axes, well inside one quarter
    // each and clear of the sweep's edges. Smaller y is further up.
    EXPECT_EQ(At(pixels, 130, 70), 0xFF8A3Du) << "upper right";
    EXPECT_EQ(At(pixels, 70, 70), 0x000000u) << "upper left";
    EXPECT_EQ(At(pixels, 130, 130), 0x000000u) << "lower right";
    EXPECT_EQ(At(pixels, 70, 130), 0x000000u) << "lower left";
}

TEST_F(UiRendererTest, CounterClockwiseSweepFillsTheOtherWay) {
    engine::ImageDraw image = Square(0);
    image.fillMethod = engine::FillMethod::Radial;
    image.fill.startDegrees = 0;
    // Same start at the top, but the negative sign turns the sweep towards the left.
    image.fill.sweepDegrees = -90;
    ui->Add(image);
    ui->Flush(window->DrawableSize());
    const auto pixels = engine::Renderer::ReadPixels(window->DrawableSize());
    EXPECT_EQ(At(pixels, 70, 70), 0xFF8A3Du) << "upper left";
    EXPECT_EQ(At(pixels, 130, 70), 0x000000u) << "upper right";
}

TEST_F(UiRendererTest, TextGlyphsCoverPixelsInTheirColour) {
    engine::TextDraw text;
    text.face = engine::FontFace::Bold;
    text.pixelSize = 40;
    text.color = ORANGE;
    text.glyphs = {{U'H', {60, 120}}, {U'I', {90, 120}}};
    ui->Add(text);
    ui->Flush(window->DrawableSize());
    const auto pixels = engine::Renderer::ReadPixels(window->DrawableSize());
    int lit = 0;
    // Only exact matches count, so blended pixels at the glyphs' edges don't add to the total.
    for (int y = 80; y < 125; ++y)
        for (int x = 55; x < 110; ++x) lit += At(pixels, x, y) == 0xFF8A3Du ? 1 : 0;
    EXPECT_GT(lit, 150) << "solid strokes of H and I above the baseline";
    for (int x = 0; x < 200; ++x) EXPECT_EQ(At(pixels, x, 150), 0x000000u) << "nothing below the baseline";
}

TEST_F(UiRendererTest, AShadowDarkensTheGroundBelowAndBesideTheGlyphsOnlyWhenItHasAlpha) {
    struct Case {
        const char* what;
        engine::Color shadow;
        bool dark;
    } const cases[] = {
        {"the readable shadow", {0, 0, 0, 0.4f}, true},
        {"no shadow", {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Both cases use one window and one renderer, so each starts from a fresh white ground.
        // Text left queued by the first case's Flush would darken the second and fail it.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine::TextDraw text;
        text.face = engine::FontFace::Bold;
        text.pixelSize = 40;
        text.color = {1, 1, 1, 1};  // white on white: only a shadow shows
        text.shadowColor = c.shadow;
        text.shadowOffset = {3, 3};
        text.glyphs = {{U'H', {60, 120}}};
        ui->Add(text);
        ui->Flush(window->DrawableSize());
        const auto pixels = engine::Renderer::ReadPixels(window->DrawableSize());
        int dark = 0;
        for (int y = 80; y < 130; ++y)
            for (int x = 55; x < 110; ++x) dark += At(pixels, x, y) != 0xFFFFFFu ? 1 : 0;
        // The threshold turns the count into a yes or no: more than 20 changed pixels is a shadow.
        EXPECT_EQ(dark > 20, c.dark) << c.what << ": " << dark << " pixels darkened";
        EXPECT_EQ(At(pixels, 150, 150), 0xFFFFFFu) << c.what << ": nothing away from the text";
    }
}

TEST_F(UiRendererTest, LeavesTheGlStateAsItFoundIt) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // An odd viewport that differs from the window's size, so a Flush that set its own and didn't
    // put this one back would show.
    glViewport(10, 20, 30, 40);
    ui->Add(Square(10));
    ui->Flush(window->DrawableSize());
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 10);
    EXPECT_EQ(viewport[3], 40);
}

}  // namespace
