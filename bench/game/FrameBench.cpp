#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "AppOptions.h"
#include "GameOptions.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "app/launch/StartLevel.h"
#include "app/launch/WindowBot.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/render/CameraViews.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderView.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/flow/Startup.h"
#include "game/progress/Save.h"
#include "support/log/PlatformLog.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of every thread of the process, the software rasteriser's included: unlike the wall
// clock, it does not grow while other processes hold the cores, though sharing their caches still
// slows it.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr float FRAME_STEP = engine::FixedStepDriver::STEP_SECONDS;
constexpr std::int32_t LEVEL = 4;
// Frames of play before measuring: the first sharks are out and the bot has thrown a few times.
constexpr int PLAY_WARM_UP_FRAMES = 600;
constexpr int MEASURED_FRAMES = 300;

double Milliseconds(Clock::duration total, double frames) {
    return std::chrono::duration<double, std::milli>(total).count() / frames;
}

// The game as `driftwood --level 4 --bot` runs it in a 540 x 960 window, on Mesa's software
// rasteriser with two threads unless LP_NUM_THREADS says otherwise; under a real X server when
// DISPLAY names one, offscreen otherwise.
class GameInWindow {
public:
    explicit GameInWindow(benchmark::State& state) : _state(state) {
        _echo = support::PlatformLog::SetEcho(false);
        setenv("LP_NUM_THREADS", "2", 0);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _options.seed = 7;
        _options.bot = true;
        _options.resourceRoots = app::DefaultResourceRoots();
        _game.level = LEVEL;
        _level.emplace(LEVEL, "", _options.resourceRoots);
        _opened = app::OpenGameWindow(_options);
        if (!_opened) return;
        app::PrepareGameTypes();
        _world.emplace(engine::WorldOptions{.seed = *_options.seed, .headless = false});
        _world->GetScreen().SetSize(Window().DrawableSize().x, Window().DrawableSize().y);
        _world->AddStageCallback(engine::FrameStage::Render, [this](engine::World& world) {
            const auto start = Clock::now();
            engine::CollectCameraViews(world, _views);
            Window().BeginFrame();
            Renderer().Render(world, _views, Window().DrawableSize());
            _submission += Clock::now() - start;
        });
        _start.emplace(*_world, _options, _game, _level->DataDir());
        _bot.emplace(*_world, *_options.seed);
    }
    ~GameInWindow() {
        _bot.reset();
        _start.reset();
        _world.reset();
        support::PlatformLog::SetEcho(_echo);
    }
    GameInWindow(const GameInWindow&) = delete;
    GameInWindow& operator=(const GameInWindow&) = delete;

    // Plays until the level has run PLAY_WARM_UP_FRAMES in play; false (the state told why) when it does
    // not get there.
    bool ReachPlay() {
        if (!_opened) {
            _state.SkipWithError("no game window could be opened");
            return false;
        }
        for (int frame = 0; frame < 60 * 60 && !Playing(); ++frame) Frame();
        for (int frame = 0; frame < PLAY_WARM_UP_FRAMES && Playing(); ++frame) Frame();
        return CheckPlaying();
    }
    // Whether level 4 is in play; when not, the state says so.
    bool CheckPlaying() {
        if (game::Startup::Failed()) {
            _state.SkipWithError(("start-up failed: " + game::Startup::FailureLine()).c_str());
            return false;
        }
        if (!Playing()) {
            _state.SkipWithError("level 4 is not in play");
            return false;
        }
        return true;
    }

    // One frame of the game as the window runs it, split into its parts.
    void Frame() {
        const auto start = Clock::now();
        const Clock::duration submittedBefore = _submission;
        _bot->BeforeFrame(FRAME_STEP);
        _world->Step(FRAME_STEP);
        _bot->AfterFrame();
        const auto stepped = Clock::now();
        Window().WaitForGpu();
        const auto finished = Clock::now();
        Window().Present();
        const auto presented = Clock::now();
        const Clock::duration submitted = _submission - submittedBefore;
        _simulation += stepped - start - submitted;
        _gpuWait += finished - stepped;
        _present += presented - finished;
    }
    void ResetTimes() { _simulation = _submission = _gpuWait = _present = {}; }
    void Report(Clock::duration wall, int frames) {
        const double count = frames;
        _state.counters["fps"] = count / std::chrono::duration<double>(wall).count();
        _state.counters["simulation_ms"] = Milliseconds(_simulation, count);
        _state.counters["submission_ms"] = Milliseconds(_submission, count);
        _state.counters["gpu_wait_ms"] = Milliseconds(_gpuWait, count);
        _state.counters["present_ms"] = Milliseconds(_present, count);
    }

    bool Playing() const {
        const game::G* g = game::G::Instance();
        return g && g->HasSave() && g->Save().LevelID() == LEVEL &&
               g->Session().GetState() == game::Session::State::Playing;
    }
    engine::RenderWindow& Window() { return *_opened->window; }
    engine::Renderer& Renderer() { return *_opened->renderer; }
    const std::vector<engine::RenderView>& Views() const { return _views; }

private:
    benchmark::State& _state;
    bool _echo = true;
    app::AppOptions _options;
    app::GameOptions _game;
    std::optional<app::LevelStart> _level;
    std::optional<app::GameWindow> _opened;
    std::optional<engine::World> _world;
    std::optional<app::GameStart> _start;
    std::optional<app::WindowBot> _bot;
    std::vector<engine::RenderView> _views;
    Clock::duration _simulation{}, _submission{}, _gpuWait{}, _present{};
};

// The real game frame: level 4 in play with the bot throwing, each frame waited for before it is
// presented.
void GameFrame(benchmark::State& state) {
    GameInWindow game(state);
    if (!game.ReachPlay()) return;
    game.ResetTimes();
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    const auto wall = Clock::now() - start;
    const double cpu = ProcessCpuSeconds() - cpuStart;
    if (!game.CheckPlaying()) return;
    game.Report(wall, frames);
    state.counters["process_cpu_ms"] = cpu * 1e3 / frames;
    const engine::DrawCounts& counts = game.Renderer().LastFrame();
    state.counters["triangles"] = static_cast<double>(counts.triangles);
    state.counters["draw_calls"] = static_cast<double>(counts.drawCalls);
    state.counters["playing"] = 1;
}

constexpr std::string_view FLOOR_VERTEX = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewProjection;
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
constexpr std::string_view FLOOR_FRAGMENT = R"(
layout(location = 0) out vec4 o_color;
void main() {
    o_color = vec4(0.2, 0.6, 0.8, 1.0);
}
)";

// As many triangles as `triangles`, a grid over the water plane that the game's camera sees, from
// the raft out to its far plane.
engine::Mesh FloorGrid(std::int64_t triangles) {
    constexpr int COLUMNS = 64;
    const auto rows = static_cast<int>((triangles + 2 * COLUMNS - 1) / (2 * COLUMNS));
    engine::Mesh grid;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= COLUMNS; ++column)
            grid.vertices.push_back(
                {{-100.0f + 200.0f * static_cast<float>(column) / COLUMNS, 0,
                  -5.0f + 400.0f * static_cast<float>(row) / static_cast<float>(std::max(rows, 1))}});
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const auto a = static_cast<std::uint32_t>(row * (COLUMNS + 1) + column), b = a + 1,
                       c = a + COLUMNS + 1, d = c + 1;
            grid.indices.insert(grid.indices.end(), {a, c, d, a, d, b});
        }
    grid.indices.resize(static_cast<std::size_t>(triangles) * 3);
    return grid;
}

// The floor beside the game frame: in the same window and view, as many triangles as the game's
// frame submits, in one draw call with a trivial shader, each frame waited for.
void FloorFrame(benchmark::State& state) {
    GameInWindow game(state);
    if (!game.ReachPlay()) return;
    const std::int64_t triangles = game.Renderer().LastFrame().triangles;
    if (game.Views().empty()) {
        state.SkipWithError("the game shows no camera view");
        return;
    }
    const engine::RenderView& view = game.Views().back();
    const glm::ivec2 size = game.Window().DrawableSize();
    const glm::mat4 viewProjection =
        engine::ClipProjection(view, static_cast<float>(size.x) / static_cast<float>(size.y)) *
        view.worldToCamera;
    engine::GlProgram program(engine::ShaderSource{"floor", FLOOR_VERTEX, FLOOR_FRAGMENT},
                              game.Window().Dialect());
    const engine::GlMesh mesh(FloorGrid(triangles));
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    int frames = 0;
    for (auto _ : state) {
        game.Window().BeginFrame();
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        mesh.Draw();
        game.Window().WaitForGpu();
        game.Window().Present();
        ++frames;
    }
    state.counters["fps"] = frames / std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1e3 / frames;
    state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
    state.counters["draw_calls"] = 1;
}

}  // namespace

BENCHMARK(GameFrame)
    ->Name("frame/ours/level-4-in-play-540x960")
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FloorFrame)
    ->Name("frame/floor/same-triangles-one-call-540x960")
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
