#include "WindowedRun.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "GameStart.h"
#include "GameWindow.h"
#include "PlatformPause.h"
#include "StartupErrorScreen.h"
#include "app/autoplay/LevelWatch.h"
#include "app/launch/WindowBot.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/input/FingerInput.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Application.h"
#include "engine/render/CameraViews.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/demo/Showcase.h"
#include "game/flow/Startup.h"
#include "support/io/IoErrors.h"
#include "ui/framework/WindowsController.h"
#include "ui/windows/BackButton.h"

namespace app {

namespace {

// Without vsync the loop sleeps out the rest of each frame, so that it does not spin a core.
constexpr double MAX_FRAMES_PER_SECOND = 60;

// What the window shows: the game (or the demo), or once start-up has failed, the error screen
// alone, with the world's frames stopped.
class WindowedGame {
public:
    WindowedGame(engine::World& world, engine::RenderWindow& window, engine::Renderer& renderer,
                 const AppOptions& options, WindowBot* bot)
        : _world(world), _window(window), _renderer(renderer), _options(options), _bot(bot) {
        world.AddStageCallback(engine::FrameStage::Render, [this](engine::World&) { Draw(); });
        RoutePlatformPause();
    }

    // Takes every pending platform event: window requests, and pointer input for the next Input
    // stage, its positions scaled from window points to the drawable's pixels.
    engine::WindowRequests& PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            engine::HandleWindowEvent(event, _requests);
            if (const auto record = engine::FromSdlEvent(event, _window.WindowSize(), _window.DrawableSize()))
                engine::FingerInput::Current().Push(*record);
        }
        // Back goes to the game's windows, which may ask to quit once the player has said so.
        if (ui::WindowsController* windows = _world.FindFirst<ui::WindowsController>()) {
            if (_requests.back) ui::PressBack(*windows);
            if (windows->QuitRequested()) _requests.quit = true;
        }
        _requests.back = false;
        if (_requests.resized) {
            const glm::ivec2 size = _window.DrawableSize();
            _world.GetScreen().SetSize(size.x, size.y);
            ApplySafeArea(_options, _world.GetScreen());
            _requests.resized = false;
        }
        return _requests;
    }

    // One frame: a fixed or real-time step of the world, or only the error screen once start-up has
    // failed. The first failure switches to that screen and says so on standard error.
    void Frame(const std::function<void()>& step) {
        if (!_failed) {
            // The bot sees the frame that was drawn last, as a player does, and answers it.
            if (_bot) _bot->BeforeFrame(_world.GetTime().UnscaledDeltaTime());
            step();
            // The bot prints its own; a player's levels end in the same lines.
            if (_bot)
                _bot->AfterFrame();
            else
                PrintEndedLevel(_results);
        }
        if (!_failed && game::Startup::Failed()) Fail(game::Startup::FailureLine());
        if (_failed) Draw();
    }

    void Fail(const std::string& line) {
        _failed = true;
        fmt::print(stderr, "driftwood: {}\n", line);
        ShowStartupError(_world, line);
    }
    bool Failed() const { return _failed; }

private:
    void Draw() {
        _views.clear();
        if (!_failed) {
            engine::CollectCameraViews(_world, _views);
            // A scene without a camera (the demo) is seen from the demo's view.
            if (_views.empty() && _options.demo) _views.push_back(engine::demo::ShowcaseView());
        }
        _window.BeginFrame();
        _renderer.Render(_world, _views, _window.DrawableSize());
    }

    engine::World& _world;
    engine::RenderWindow& _window;
    engine::Renderer& _renderer;
    const AppOptions& _options;
    WindowBot* _bot;
    LevelWatch _results;
    engine::WindowRequests _requests;
    std::vector<engine::RenderView> _views;
    bool _failed = false;
};

int Screenshot(engine::World& world, WindowedGame& game, engine::RenderWindow& window,
               const AppOptions& options) {
    const auto frames = static_cast<std::uint64_t>(std::max<std::int64_t>(options.frames, 1));
    for (std::uint64_t frame = 1; frame <= frames && !game.PumpEvents().quit; ++frame) {
        game.Frame([&] { world.Step(engine::FixedStepDriver::STEP_SECONDS); });
        if (frame == frames) {
            window.EndFrame();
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
    return game.Failed() ? 1 : 0;
}

// Everything the real-time loop uses, on the heap: in the browser the loop goes on after
// RunWindowed's stack frame is gone. Members end in the reverse order of the set-up.
struct WindowedSession {
    WindowedSession(const AppOptions& options, GameWindow opened)
        : options(options), opened(std::move(opened)) {}

    // One pass of the real-time loop: frame time real but capped; no frame while paused, so that
    // the game clock stands still and the first frame after the return starts from zero.
    engine::FramePass Pass() {
        if (game->PumpEvents().quit ||
            (options.framesGiven && frame >= static_cast<std::uint64_t>(options.frames)))
            return engine::FramePass::Done;
        if (engine::Application::IsPaused()) {
            driver.reset();
            return engine::FramePass::Idle;
        }
        if (!driver) driver.emplace(*world);
        game->Frame([this] { driver->Tick(); });
        opened.window->Present();
        ++frame;
        return engine::FramePass::Drew;
    }

    const AppOptions options;
    GameWindow opened;
    std::optional<engine::World> world;
    std::optional<WindowBot> bot;
    std::optional<WindowedGame> game;
    std::optional<GameStart> start;
    std::optional<engine::RealTimeDriver> driver;
    std::uint64_t frame = 0;
};

int RealTime(std::unique_ptr<WindowedSession> owned) {
    const std::shared_ptr<WindowedSession> session = std::move(owned);
    engine::RunFrameLoop([session] { return session->Pass(); }, MAX_FRAMES_PER_SECOND);
    return session->game->Failed() ? 1 : 0;
}

}  // namespace

int RunWindowed(const AppOptions& options, const GameOptions& gameOptions) {
    const std::int32_t seed =
        options.seed ? *options.seed : static_cast<std::int32_t>(std::random_device{}());
    std::optional<GameWindow> opened = OpenGameWindow(options);
    if (!opened) return 1;
    auto session = std::make_unique<WindowedSession>(options, std::move(*opened));
    auto& window = session->opened.window;
    auto& renderer = session->opened.renderer;
    fmt::print("driftwood: window {}x{} on {} ({} samples, vsync {}), seed {}\n", window->DrawableSize().x,
               window->DrawableSize().y, window->RendererName(), window->Samples(),
               window->VsyncOn() ? "on" : "off", seed);

    // Before the world: its creation is the first reset the registration must take part in.
    PrepareGameTypes();
    engine::World& world = session->world.emplace(engine::WorldOptions{.seed = seed, .headless = false});
    const glm::ivec2 drawable = window->DrawableSize();
    world.GetScreen().SetSize(drawable.x, drawable.y);
    ApplySafeArea(options, world.GetScreen());
    if (options.bot) session->bot.emplace(world, seed);
    WindowedGame& game = session->game.emplace(world, *window, *renderer, session->options,
                                               session->bot ? &*session->bot : nullptr);

    if (options.demo) {
        engine::demo::RegisterShowcaseScene(world.Scenes());
        world.Scenes().LoadAsync(engine::demo::SHOWCASE_SCENE);
    } else {
        try {
            session->start.emplace(world, options, gameOptions, engine::DataDirectory::Path());
        } catch (const support::IoError& failure) {
            game.Fail(failure.what());
        }
    }
    if (!options.screenshot.empty()) return Screenshot(world, game, *window, options);
    return RealTime(std::move(session));
}

}  // namespace app
