#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/demo/Showcase.h"

namespace {

using Clock = std::chrono::steady_clock;

// One offscreen frame after another of the demo scene on Mesa's software renderer with two
// rasteriser threads, at 540 x 960, each frame split into simulation (the frame's steps but the
// render stage), draw submission (the render stage: building and issuing GL commands) and the wait
// for the GL to finish them. With `scene` false the frame draws the sky and nothing else: the
// fixed cost of a frame, for comparison.
void RenderDemoFrames(benchmark::State& state, bool scene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    std::string error;
    auto window = engine::RenderWindow::Open(engine::WindowOptions{}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Renderer renderer(window->Dialect());
    engine::World world(engine::WorldOptions{.seed = 7, .headless = false});
    const engine::RenderView view = engine::demo::ShowcaseView();
    Clock::duration submission{};
    world.AddStageCallback(engine::FrameStage::Render, [&](engine::World& current) {
        const auto start = Clock::now();
        window->BeginFrame();
        renderer.Render(current, {&view, 1}, window->DrawableSize());
        submission += Clock::now() - start;
    });
    if (scene) {
        engine::demo::RegisterShowcaseScene(world.Scenes());
        world.Scenes().LoadAsync(engine::demo::SHOWCASE_SCENE);
    }
    // Warm up: shaders, meshes, glyphs and the first scene step happen before timing.
    for (int i = 0; i < 30; ++i) {
        world.Step(engine::FixedStepDriver::STEP_SECONDS);
        window->WaitForGpu();
        window->Present();
    }
    submission = {};
    Clock::duration stepping{}, waiting{};
    for (auto _ : state) {
        const auto start = Clock::now();
        world.Step(engine::FixedStepDriver::STEP_SECONDS);
        const auto stepped = Clock::now();
        window->WaitForGpu();
        waiting += Clock::now() - stepped;
        stepping += stepped - start;
        window->Present();
    }
    const double frames = static_cast<double>(state.iterations());
    auto ms = [frames](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / frames;
    };
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["simulation_ms"] = ms(stepping - submission);
    state.counters["submission_ms"] = ms(submission);
    state.counters["gpu_wait_ms"] = ms(waiting);
}

BENCHMARK_CAPTURE(RenderDemoFrames, DemoFrame / scene / 540x960, true)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RenderDemoFrames, DemoFrame / sky - only / 540x960, false)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
