#include "WindowedRun.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/render/demo/Showcase.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/render/Application.h"
#include "engine/render/CameraViews.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowEvents.h"

namespace app {

namespace {

// Without vsync the loop sleeps out the rest of each frame, so that it does not spin a core.
constexpr double MAX_FRAMES_PER_SECOND = 60;

int Screenshot(engine::World& world, engine::RenderWindow& window, const AppOptions& options) {
    const auto frames = static_cast<std::uint64_t>(std::max<std::int64_t>(options.frames, 1));
    engine::WindowRequests state;
    for (std::uint64_t frame = 1; frame <= frames && !state.quit; ++frame) {
        engine::PumpWindowEvents(state);
        world.Step(engine::FixedStepDriver::STEP_SECONDS);
        if (frame == frames) {
            const engine::PixelImage image = engine::Renderer::ReadPixels(window.DrawableSize());
            std::string error;
            if (!engine::WritePng(image, options.screenshot, error)) {
                fmt::print(stderr, "driftwood: {}\n", error);
                return 1;
            }
            fmt::print("driftwood: frame {} written to {} ({}x{})\n", frame, options.screenshot, image.width,
                       image.height);
        }
        window.Present();
    }
    return 0;
}

int RealTime(engine::World& world, engine::RenderWindow& window, const AppOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / MAX_FRAMES_PER_SECOND));
    std::optional<engine::RealTimeDriver> driver(std::in_place, world);
    engine::WindowRequests state;
    auto next = Clock::now();
    for (std::uint64_t frame = 0; !state.quit && (!options.framesGiven || frame < static_cast<std::uint64_t>(options.frames));) {
        engine::PumpWindowEvents(state);
        if (state.resized) {
            const glm::ivec2 size = window.DrawableSize();
            world.GetScreen().SetSize(size.x, size.y);
            ApplySafeArea(options, world.GetScreen());
            state.resized = false;
        }
        if (engine::Application::IsPaused()) {
            // The game clock stands still: no frame runs, and the first frame after the return
            // starts from zero instead of counting the pause.
            driver.reset();
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        if (!driver) driver.emplace(world);
        driver->Tick();
        window.Present();
        ++frame;
        next += period;
        const auto now = Clock::now();
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    const std::int32_t seed =
        options.seed ? *options.seed : static_cast<std::int32_t>(std::random_device{}());
    std::string error;
    auto window = engine::RenderWindow::Open(
        engine::WindowOptions{.title = "Driftwood", .width = options.width, .height = options.height}, error);
    if (!window) {
        fmt::print(stderr, "driftwood: cannot open the game window: {}\n", error);
        return 1;
    }
    std::unique_ptr<engine::Renderer> renderer;
    try {
        renderer = std::make_unique<engine::Renderer>(window->Dialect());
    } catch (const engine::RenderError& failure) {
        fmt::print(stderr, "driftwood: cannot render: {}\n", failure.what());
        return 1;
    }
    fmt::print("driftwood: window {}x{} on {} ({} samples, vsync {}), seed {}\n", window->DrawableSize().x,
               window->DrawableSize().y, window->RendererName(), window->Samples(), window->VsyncOn() ? "on" : "off",
               seed);

    engine::RegisterRenderTypes();
    engine::World world(engine::WorldOptions{.seed = seed, .headless = false});
    const glm::ivec2 drawable = window->DrawableSize();
    world.GetScreen().SetSize(drawable.x, drawable.y);
    ApplySafeArea(options, world.GetScreen());
    // The scene's cameras show it; a scene without one is seen from the demo's camera.
    std::vector<engine::RenderView> views;
    world.AddStageCallback(engine::FrameStage::Render, [&](engine::World& current) {
        engine::CollectCameraViews(current, views);
        if (views.empty()) views.push_back(engine::demo::ShowcaseView());
        renderer->Render(current, views, window->DrawableSize(), engine::demo::ShowcaseLook());
    });
    engine::demo::RegisterShowcaseScene(world.Scenes());
    world.Scenes().LoadAsync(engine::demo::SHOWCASE_SCENE);

    return options.screenshot.empty() ? RealTime(world, *window, options) : Screenshot(world, *window, options);
}

}  // namespace app
