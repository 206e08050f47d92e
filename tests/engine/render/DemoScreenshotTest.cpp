#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "OffscreenContext.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/demo/Showcase.h"
#include "engine/ui/UiRect.h"

namespace {

// One second of fixed steps. The timer test's angles and the reference image both depend on it.
constexpr int FRAMES = 60;
constexpr int REFERENCE_SCALE = 4;  // the reference is a quarter of the frame's width and height
const std::string REFERENCE = std::string(DW_SOURCE_DIR) + "/tests/engine/render/fixtures/demo-reference.png";

struct Rgb {
    int r, g, b;
};
Rgb At(const engine::PixelImage& image, int x, int y) {
    const std::uint32_t pixel = image.At(x, y);
    return {static_cast<int>(pixel >> 24), static_cast<int>(pixel >> 16 & 0xFF),
            static_cast<int>(pixel >> 8 & 0xFF)};
}
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Each REFERENCE_SCALE square of pixels averaged into one.
engine::PixelImage Shrunk(const engine::PixelImage& image) {
    engine::PixelImage small;
    small.width = image.width / REFERENCE_SCALE;
    small.height = image.height / REFERENCE_SCALE;
    small.rgba.resize(static_cast<std::size_t>(small.width * small.height * 4));
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < REFERENCE_SCALE; ++dy)
                    for (int dx = 0; dx < REFERENCE_SCALE; ++dx)
                        sum += image.rgba[static_cast<std::size_t>(
                            ((y * REFERENCE_SCALE + dy) * image.width + x * REFERENCE_SCALE + dx) * 4 +
                            channel)];
                small.rgba[static_cast<std::size_t>((y * small.width + x) * 4 + channel)] =
                    static_cast<std::uint8_t>(sum / (REFERENCE_SCALE * REFERENCE_SCALE));
            }
    return small;
}

// The demo scene after FRAMES fixed steps with a fixed seed, rendered offscreen at 540 x 960.
class DemoScreenshot : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto window = render_test::OpenOffscreen(540, 960);
        ASSERT_TRUE(window);
        engine::Renderer renderer(window->Dialect());
        engine::World world(engine::WorldOptions{.seed = 7, .headless = false});
        const engine::RenderView view = engine::demo::ShowcaseView();
        world.AddStageCallback(engine::FrameStage::Render, [&](engine::World& current) {
            renderer.Render(current, {&view, 1}, window->DrawableSize());
        });
        engine::demo::RegisterShowcaseScene(world.Scenes());
        world.Scenes().LoadAsync(engine::demo::SHOWCASE_SCENE);
        engine::FixedStepDriver(world).RunFrames(FRAMES);
        frame = new engine::PixelImage(engine::Renderer::ReadPixels(window->DrawableSize()));
        for (const char* name : {"Timer", "Label"}) {
            std::vector<engine::UiRect*> rects;
            for (std::size_t i = 0; i < world.RootCount(); ++i) {
                world.GetRoot(i).GetSceneObject().GetComponentsInChildren(rects);
                for (engine::UiRect* rect : rects)
                    if (rect->GetSceneObject().Name() == name)
                        (name[0] == 'T' ? timer : label) = rect->GetScreenRect();
            }
        }
    }
    static void TearDownTestSuite() {
        delete frame;
        frame = nullptr;
    }

    static inline engine::PixelImage* frame = nullptr;
    static inline engine::ScreenRect timer, label;
};

TEST_F(DemoScreenshot, RadialTimerShowsItsFillAndTheRingBehindIt) {
    ASSERT_TRUE(frame);
    ASSERT_GT(timer.width, 0);
    // One second into a six-second cycle the fill has 5/6 of the turn left, clockwise from the top:
    // the right holds the orange fill, the sector just left of the top the grey ring behind it.
    const glm::vec2 centre = timer.Center();
    // 0.3 of the width is 60% of the way from the centre to the edge.
    const float r = timer.width * 0.3f;
    const Rgb fill = At(*frame, static_cast<int>(centre.x + r), static_cast<int>(centre.y));
    // Rows count downwards, so subtracting goes up. Clockwise from the top the fill covers 0 to
    // 300 degrees; this point at 335 lies in the empty sixth, and the one above at 90 lies in the
    // fill.
    const Rgb behind = At(*frame, static_cast<int>(centre.x - r * std::sin(glm::radians(25.0f))),
                          static_cast<int>(centre.y - r * std::cos(glm::radians(25.0f))));
    EXPECT_TRUE(Near(fill, {0xFF, 0x8A, 0x3D}, 2)) << fill.r << "," << fill.g << "," << fill.b;
    EXPECT_TRUE(Near(behind, {0xD9, 0xDE, 0xE3}, 2)) << behind.r << "," << behind.g << "," << behind.b;
}

TEST_F(DemoScreenshot, TitleTextIsDrawnInItsColourOnThePanel) {
    ASSERT_TRUE(frame);
    ASSERT_GT(label.width, 0);
    int text = 0, panel = 0;
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y)
        for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width); ++x) {
            const Rgb pixel = At(*frame, x, y);
            // The narrow tolerance leaves out glyph edges that are blended with the panel.
            text += Near(pixel, {0x2A, 0x9F, 0xD6}, 6) ? 1 : 0;
            panel += pixel.r > 225 && pixel.g > 225 && pixel.b > 225 ? 1 : 0;
        }
    // "Driftwood" at 32 px: hundreds of solid glyph pixels, with the white panel around them.
    EXPECT_GT(text, 400);
    EXPECT_GT(panel, text);
}

TEST_F(DemoScreenshot, SkyAboveTheCamerasHorizonAndSeaBelowIt) {
    ASSERT_TRUE(frame);
    const engine::RenderView view = engine::demo::ShowcaseView();
    // A point 20000 units ahead at the camera's own height stands in for the horizon.
    const glm::vec4 far = engine::ClipProjection(view, 540.0f / 960.0f) * view.worldToCamera *
                          glm::vec4(view.position + glm::vec3(0, 0, 20000), 1);
    // After the division by w, y runs from 1 at the top to -1 at the bottom: 1 gives row 0, 0
    // gives row 480.
    const int horizon = static_cast<int>((1 - far.y / far.w) / 2 * 960);
    // Keeps the sky sample, 12 rows higher, inside the image.
    ASSERT_GT(horizon, 20);
    // The margins, outside the top bar. Just above the horizon the sky is warm (more red than blue);
    // just below it the sea, hazy with distance, is clearly bluer; further down it is plain sea.
    for (const int x : {6, 533}) {
        const Rgb sky = At(*frame, x, horizon - 12), haze = At(*frame, x, horizon + 12);
        const Rgb sea = At(*frame, x, horizon + 60);
        EXPECT_GT(sky.r, 200) << "sky at " << x;
        EXPECT_GE(sky.r, sky.b) << "sky at " << x;
        // Compares blue minus red with the sky's own value: if the sky has -10, the haze must
        // exceed 30.
        EXPECT_GT(haze.b - haze.r, sky.b - sky.r + 40) << "sea at " << x;
        EXPECT_LT(sea.r, 120) << "sea at " << x;
        EXPECT_GT(sea.b, sea.r + 80) << "sea at " << x;
    }
    // Near the camera the sea is its near colour, give or take the light on each facet and the crests:
    // on average over a patch of facets.
    Rgb sum{0, 0, 0};
    constexpr int PATCH = 40;
    for (int y = 960 - PATCH; y < 960; ++y)
        for (int x = 270 - PATCH; x < 270 + PATCH; ++x) {
            const Rgb pixel = At(*frame, x, y);
            sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b};
        }
    // The patch is 80 pixels wide and 40 high, 3200 in all.
    const int count = PATCH * PATCH * 2;
    const Rgb nearSea{sum.r / count, sum.g / count, sum.b / count};
    EXPECT_TRUE(Near(nearSea, {0x35, 0xC9, 0xE0}, 30)) << nearSea.r << "," << nearSea.g << "," << nearSea.b;
}

TEST_F(DemoScreenshot, MatchesTheReferenceImage) {
    ASSERT_TRUE(frame);
    const engine::PixelImage actual = Shrunk(*frame);
    std::string error;
    if (std::getenv("DW_UPDATE_REFERENCE")) {
        ASSERT_TRUE(engine::WritePng(actual, REFERENCE, error)) << error;
    }
    std::ifstream file(REFERENCE, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    engine::PixelImage expected;
    ASSERT_TRUE(engine::DecodePng(bytes, expected, error)) << error;
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);
    double total = 0;
    int worst = 0;
    for (std::size_t i = 0; i < actual.rgba.size(); ++i) {
        const int difference = std::abs(actual.rgba[i] - expected.rgba[i]);
        total += difference;
        worst = std::max(worst, difference);
    }
    const double mean = total / static_cast<double>(actual.rgba.size());
    if (mean > 1.5 || worst > 48) {
        const std::string written = testing::TempDir() + "demo-actual.png";
        engine::WritePng(actual, written, error);
        ADD_FAILURE() << "differs from " << REFERENCE << ": mean " << mean << ", worst " << worst << "; see "
                      << written << " (DW_UPDATE_REFERENCE=1 rewrites the reference)";
    }
}

}  // namespace
