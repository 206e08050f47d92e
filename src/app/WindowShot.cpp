/*
 * Brings the game to a named window and writes one frame of it as a PNG. RunWindowShot steps the
 * world at a fixed rate, and the render callback draws during each step. The window is reached
 * either by Reach, once the session is ready, or by the bot playing until Showing sees it. Two
 * frame numbers, shotFrame and aimFrame, then decide when the picture is taken and when HoldAim
 * puts a finger on the joystick.
 */
#include "WindowShot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "GameStart.h"
#include "GameWindow.h"
#include "app/launch/WindowBot.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/input/FingerInput.h"
#include "engine/input/Joystick.h"
#include "engine/platform/DataDirectory.h"
#include "engine/render/CameraViews.h"
#include "engine/render/RenderError.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/flow/Startup.h"
#include "support/io/IoErrors.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/GDPRWindow.h"
#include "ui/windows/MenuWindow.h"
#include "ui/windows/StartWindow.h"

namespace app {
namespace {

// Frames between the bot bringing up the window and the shot: its slide or scale-in is over.
constexpr std::uint64_t BOT_SETTLE_FRAMES = 45;
// Frames between play starting and the finger going down on the joystick: the play window and the
// joystick's input have taken up the level's player by then.
constexpr std::uint64_t AIM_DELAY_FRAMES = 10;

// These are the names the command line accepts. Reach compares names one by one, so a name added
// here without a branch there would merely start play.
constexpr std::array<const char*, 8> WINDOWS = {"LoadWindow", "StartWindow", "PlayWindow", "TutorialWindow",
                                                "WinWindow",  "LoseWindow",  "MenuWindow", "GDPRWindow"};

// Takes the game from the start window to the named window, the way the player's buttons and the
// level's end would.
void Reach(const std::string& window) {
    // Dereferenced without a check: the caller must have seen that the game exists, has a save and
    // is in the Ready state.
    game::G& g = *game::G::Instance();
    game::Session& session = g.Session();
    ui::WindowsController& windows = ui::ControllerOf(g);
    // Both open without starting play. For GDPRWindow the menu is shown first and the information
    // window after it.
    if (window == "MenuWindow" || window == "GDPRWindow") {
        if (ui::MenuWindow* menu = windows.GetOrCreateWindow<ui::MenuWindow>()) menu->Show();
        if (window == "GDPRWindow")
            if (ui::GDPRWindow* information = windows.GetOrCreateWindow<ui::GDPRWindow>())
                information->Show();
        return;
    }
    if (window == "StartWindow") return;
    // All the remaining windows begin with play. PlayWindow and TutorialWindow need nothing more,
    // while the win and lose windows end the session right after the click.
    if (ui::StartWindow* start = windows.GetOrCreateWindow<ui::StartWindow>()) start->PlayClick();
    if (window == "WinWindow") session.Win();
    if (window == "LoseWindow") session.Lose();
}

// A finger down on the joystick, moved to full deflection away from the aim `degrees` clockwise
// from straight ahead (the hook flies away from the drag).
void HoldAim(engine::World& world, float degrees) {
    const engine::Joystick* stick = world.FindFirst<engine::Joystick>();
    const engine::UiRect* rect = stick ? stick->GetComponent<engine::UiRect>() : nullptr;
    if (!rect) return;
    // The rectangle's screen position is read just below, so the layout is brought up to date
    // first.
    engine::Canvas::LayoutAll();
    const glm::vec2 centre = rect->GetScreenRect().Center();
    const float radius = stick->EffectiveRadius() * rect->ScreenScale().x;
    // With a radius of 100 pixels, 0 degrees gives a pull of (0, 100), straight down, so the aim
    // is ahead; 90 degrees gives (-100, 0), to the left, so the aim is to the right.
    const float a = glm::radians(degrees);
    // Screen y grows downwards: pulling towards the screen's bottom aims ahead.
    const glm::vec2 pull = glm::vec2(-std::sin(a), std::cos(a)) * radius;
    engine::FingerInput& input = engine::FingerInput::Current();
    // Down at the centre comes before the move, so the drag is measured from the stick's middle.
    // No Up is pushed, which keeps the finger held until the shot.
    input.Push({.phase = engine::InputPhase::Down, .finger = 1, .position = centre});
    input.Push({.phase = engine::InputPhase::Move, .finger = 1, .position = centre + pull});
}

// Whether the named window is among those the player sees now.
bool Showing(const std::string& window) {
    const game::G* g = game::G::Instance();
    // The bot loop asks from the first frame on, when the game object may not exist yet.
    if (!g) return false;
    const std::vector<std::string> visible = ui::ControllerOf(*g).VisibleNames();
    return std::find(visible.begin(), visible.end(), window) != visible.end();
}

}  // namespace

void AddWindowShotOption(CLI::App& cli, WindowShotOptions& options) {
    // The membership check rejects an unknown name during parsing, before a window is opened.
    cli.add_option("--window", options.window,
                   "With --screenshot: the game window to show (LoadWindow, StartWindow, PlayWindow, "
                   "TutorialWindow, WinWindow, LoseWindow, MenuWindow, GDPRWindow)")
        ->check(CLI::IsMember(std::vector<std::string>(WINDOWS.begin(), WINDOWS.end())));
    cli.add_option("--aim", options.aimDegrees,
                   "With --window PlayWindow: hold the joystick so that the aim points this many degrees "
                   "clockwise from straight ahead, at full power by the shot")
        ->check(CLI::Range(-360.0f, 360.0f));
}

int RunWindowShot(const AppOptions& options, const GameOptions& game, const WindowShotOptions& shot) {
    const std::int32_t seed =
        options.seed ? *options.seed : static_cast<std::int32_t>(std::random_device{}());
    std::string dataDir;
    try {
        dataDir = engine::DataDirectory::Path();
    } catch (const support::IoError& error) {
        fmt::print(stderr, "driftwood: {}\n", error.what());
        return 1;
    }
    std::optional<GameWindow> opened = OpenGameWindow(options);
    if (!opened) return 1;
    auto& window = opened->window;
    auto& renderer = opened->renderer;
    fmt::print("driftwood: {} at {}x{}, seed {}, data dir {}\n", shot.window, window->DrawableSize().x,
               window->DrawableSize().y, seed, dataDir);
    std::fflush(stdout);

    PrepareGameTypes();
    engine::World world(engine::WorldOptions{.seed = seed, .headless = false});
    // The size is set before the safe area, because simulated insets are computed from the
    // screen's width and height.
    world.GetScreen().SetSize(window->DrawableSize().x, window->DrawableSize().y);
    ApplySafeArea(options, world.GetScreen());
    std::vector<engine::RenderView> views;
    // Runs inside world.Step and only begins and draws the frame. The loop below finishes it, with
    // Present on ordinary frames or with EndFrame and a pixel read on the shot's frame.
    world.AddStageCallback(engine::FrameStage::Render, [&](engine::World& current) {
        engine::CollectCameraViews(current, views);
        window->BeginFrame();
        renderer->Render(current, views, window->DrawableSize());
    });
    const GameStart start(world, options, game, dataDir);

    // A count of zero or less becomes 1, so the loop has at least one frame to work with.
    const auto frames = static_cast<std::uint64_t>(std::max<std::int64_t>(options.frames, 1));
    const bool duringLoad = shot.window == "LoadWindow";
    // The load window is up while the game loads, so there is nothing to reach and no wait for the
    // Ready state.
    bool reached = duringLoad;
    // With the bot the game gets to the window by being played; the shot waits out its animation.
    std::optional<WindowBot> bot;
    if (options.bot) bot.emplace(world, seed);
    // Without the bot the shot is the last frame. Frames count from 1, so 0 matches none until the
    // bot branch sets a real number.
    std::uint64_t shotFrame = bot ? 0 : frames;
    std::uint64_t aimFrame = 0;
    engine::WindowRequests requests;
    for (std::uint64_t frame = 1; frame <= frames && !requests.quit; ++frame) {
        engine::PumpWindowEvents(requests);
        // The bot stops playing once the window has been reached, so that it does not click the
        // window away before the shot.
        if (bot && !reached) bot->BeforeFrame(engine::FixedStepDriver::STEP_SECONDS);
        world.Step(engine::FixedStepDriver::STEP_SECONDS);
        if (game::Startup::Failed()) {
            fmt::print(stderr, "driftwood: {}\n", game::Startup::FailureLine());
            return 1;
        }
        if (bot && !reached) {
            bot->AfterFrame();
            if (Showing(shot.window)) {
                reached = true;
                // Seen at frame 100 of 600, the window is shot at frame 145; seen at frame 580, it
                // is shot at 600 rather than 625, since the loop would end before that.
                shotFrame = std::min(frames, frame + BOT_SETTLE_FRAMES);
            }
        } else if (!reached && game::G::Instance() && game::G::Instance()->HasSave() &&
                   game::G::Instance()->Session().GetState() == game::Session::State::Ready) {
            Reach(shot.window);
            // Ready at frame 120 puts the finger down at frame 130. If that lies beyond the last
            // frame, the aim is never held.
            if (shot.aimDegrees && shot.window == "PlayWindow") aimFrame = frame + AIM_DELAY_FRAMES;
            reached = true;
        }
        // The dereference holds because aimFrame leaves 0 only when an aim was given.
        if (frame == aimFrame) HoldAim(world, *shot.aimDegrees);
        // Tested before the shot: without the bot the shot falls on this same last frame, and a
        // picture of the wrong window would otherwise be written as a success.
        if (frame == frames && !reached) {
            fmt::print(stderr, "driftwood: the game {} {} within {} frames\n",
                       bot ? "played by the bot did not show" : "was not ready for", shot.window, frames);
            return 1;
        }
        if (frame == shotFrame) {
            // The pixels are read after the frame is ended, and the function returns without
            // presenting it.
            window->EndFrame();
            const engine::PixelImage image = engine::Renderer::ReadPixels(window->DrawableSize());
            std::string error;
            if (!engine::WritePng(image, options.screenshot, error)) {
                fmt::print(stderr, "driftwood: {}\n", error);
                return 1;
            }
            fmt::print("driftwood: frame {} written to {} ({}x{})\n", frame, options.screenshot, image.width,
                       image.height);
            return 0;
        }
        window->Present();
    }
    return 0;
}

}  // namespace app
