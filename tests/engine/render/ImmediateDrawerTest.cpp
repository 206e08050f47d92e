/*
 * Renders a small world offscreen to check when a drawer component is called and what is left of a
 * draw that throws. The fixture opens the window, builds the renderer from its dialect and
 * attaches the drawer; the tests then render and compare the middle pixel, the call count and the
 * log.
 */
#include "engine/render/ImmediateDrawer.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "support/log/PlatformLog.h"

namespace {

// Draws one red disc in front of the camera, then fails when asked to.
class DiscDrawer : public engine::ImmediateDrawer {
public:
    int calls = 0;
    bool fail = false;
    void Draw(const engine::RenderView&, engine::ImmediateCommand& command) override {
        ++calls;
        command.Disc({0, 0, 5}, {0, 0, -1}, 1, *engine::Color::FromHex("#E8505B"));
        if (fail) throw std::runtime_error("out of paint");
    }
};

class ImmediateDrawerTest : public testing::Test {
protected:
    void SetUp() override {
        window = render_test::OpenOffscreen(120, 120);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // renderer or drawer.
        ASSERT_TRUE(window);
        renderer = std::make_unique<engine::Renderer>(window->Dialect());
        drawer = &world.CreateObject("Marker").AddComponent<DiscDrawer>();
    }
    // The target is 120 by 120, so (60, 60) is its middle. The pixel holds red in its top byte;
    // callers shift out the lowest byte before comparing with 0xE8505B.
    std::uint32_t CentreAfterRendering(int views) {
        std::vector<engine::RenderView> list(static_cast<std::size_t>(views),
                                             engine::RenderView::FromPlacement({0, 0, 0}, {1, 0, 0, 0}, 60));
        renderer->Render(world, list, window->DrawableSize());
        return engine::Renderer::ReadPixels(window->DrawableSize()).At(60, 60);
    }

    // Members are destroyed in reverse order: the world, then the renderer, then the window it was
    // built for.
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<engine::Renderer> renderer;
    engine::World world{engine::WorldOptions{.headless = false}};
    DiscDrawer* drawer = nullptr;
};

TEST_F(ImmediateDrawerTest, DrawsOncePerCameraRenderWhileEnabled) {
    EXPECT_EQ(CentreAfterRendering(2) >> 8, 0xE8505Bu);
    EXPECT_EQ(drawer->calls, 2);
    drawer->SetEnabled(false);
    EXPECT_NE(CentreAfterRendering(1) >> 8, 0xE8505Bu);
    EXPECT_EQ(drawer->calls, 2);
}

TEST_F(ImmediateDrawerTest, AFailingDrawIsLoggedAndWhatItRecordedStillShows) {
    drawer->fail = true;
    support::PlatformLog::Capture log;
    const bool echo = support::PlatformLog::SetEcho(false);
    EXPECT_EQ(CentreAfterRendering(1) >> 8, 0xE8505Bu);
    support::PlatformLog::SetEcho(echo);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Immediate drawing of 'Marker' failed: out of paint"));
}

}  // namespace
