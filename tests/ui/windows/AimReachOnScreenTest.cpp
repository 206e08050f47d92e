#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/FingerInput.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameRun.h"
#include "game/flow/Level.h"
#include "game/player/Player.h"
#include "services/CameraManager.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/RaftWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/WindowPartsTesting.h"

namespace ui_test {
namespace {

using ui::testing::RectOf;

using game::Session;
using game::testing::GameRun;
using services::CameraManager;

constexpr int FINGER = 1;

// The shipped game at level 5 (past the tutorial) on a screen of the given shape, played through
// the joystick.
class AimView : public testing::Test {
protected:
    static GameRun::Options Options() {
        GameRun::Options options;
        options.analyticsDelay = 0;
        options.stored = [](engine::Preferences& store) {
            store.SetInt("completed", 5);
            store.SetFloat("version", 0.01f);
            store.SetString("sequence", "4.5.6.7.9.10.11.12.8.13");
        };
        return options;
    }
    AimView() : run(Options()) {}

    // Loads the game and presses play; answers once the camera has settled on the play view.
    void StartPlaying(int width, int height) {
        run.world.GetScreen().SetSize(width, height);
        run.world.Scenes().LoadAsync(game::GAME_SCENE);
        ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
        PressPlay();
    }
    void PressPlay() {
        ui::ControllerOf(*game::G::Instance()).GetWindow<ui::StartWindow>()->PlayClick();
        run.Frames(300);
        engine::Canvas::LayoutAll();
    }

    // A finger down on the joystick's centre, pulled `pull` of its radius away from the aim, which
    // points `degrees` clockwise from straight ahead.
    void Hold(float degrees, float pull = 1) {
        const engine::Joystick& stick = *run.world.FindFirst<engine::Joystick>();
        const engine::UiRect& rect = *stick.GetComponent<engine::UiRect>();
        engine::Canvas::LayoutAll();
        _finger = rect.GetScreenRect().Center();
        const float a = glm::radians(degrees);
        engine::FingerInput& input = engine::FingerInput::Current();
        input.Push({.phase = engine::InputPhase::Down, .finger = FINGER, .position = _finger});
        // Screen y grows downwards: pulling towards the screen's bottom aims ahead.
        _finger +=
            glm::vec2(-std::sin(a), std::cos(a)) * stick.EffectiveRadius() * rect.ScreenScale().x * pull;
        input.Push({.phase = engine::InputPhase::Move, .finger = FINGER, .position = _finger});
    }
    void Release() {
        engine::FingerInput::Current().Push(
            {.phase = engine::InputPhase::Up, .finger = FINGER, .position = _finger});
    }

    static const engine::Camera& MainCamera() { return *engine::Camera::Main(); }
    static const engine::CameraBrain& Brain() { return *MainCamera().GetComponent<engine::CameraBrain>(); }
    static const CameraManager& Manager() { return *CameraManager::Instance(); }
    static game::Player& ThePlayer() { return *game::G::Instance()->Session().Level()->Player(); }
    // Whether the camera shows the virtual camera exactly, its blend over.
    static bool Shows(const engine::VirtualCamera* camera) {
        return camera && Brain().ActiveVirtualCamera() == camera && !Brain().IsBlending() &&
               MainCamera().GetTransform().Position() == camera->GetTransform().Position();
    }

    GameRun run;

private:
    glm::vec2 _finger{0};
};

// Pressing the joystick blends to the aim view in a short ease-out; the view holds while the aim
// does and the throw's hook is out, and blends back once it is home. A press too short to throw
// goes back on its release.
TEST_F(AimView, AimingShowsTheAimViewUntilTheHookIsBack) {
    StartPlaying(540, 960);
    const engine::VirtualCamera* play = Manager().ActiveCamera();
    const engine::VirtualCamera* aim = Manager().AimVirtualCamera();
    ASSERT_NE(aim, nullptr);
    ASSERT_TRUE(Shows(play));

    const glm::vec3 from = MainCamera().GetTransform().Position();
    Hold(0);
    ASSERT_TRUE(run.RunUntil([&] { return Brain().ActiveVirtualCamera() == aim; }, 3));
    run.Frames(9);
    const float halfWay = glm::distance(MainCamera().GetTransform().Position(), from) /
                          glm::distance(aim->GetTransform().Position(), from);
    EXPECT_GT(halfWay, 0.6f) << "most of the way half-way through: an ease-out";
    run.Frames(10);
    EXPECT_TRUE(Shows(aim)) << "within 0.35 s";

    int throws = 0;
    ThePlayer().OnThrowEnd.Add([&](std::int32_t) { ++throws; });
    run.Frames(60);
    Release();
    run.Frames(2);
    ASSERT_TRUE(ThePlayer().IsHookOut()) << "a throw";
    bool leftEarly = false;
    const bool back = run.RunUntil(
        [&] {
            leftEarly |= Brain().ActiveVirtualCamera() != aim;
            return throws > 0;
        },
        90);
    ASSERT_TRUE(back) << "the hook back";
    EXPECT_FALSE(leftEarly) << "the aim view holds while the hook is out";
    run.Frames(2);
    EXPECT_EQ(Brain().ActiveVirtualCamera(), play);
    EXPECT_TRUE(Brain().IsBlending());
    run.Frames(20);
    EXPECT_TRUE(Shows(play));

    Hold(90, 0.1f);
    run.Frames(30);
    EXPECT_TRUE(Shows(aim));
    Release();
    run.Frames(2);
    EXPECT_FALSE(ThePlayer().IsHookOut()) << "too short a pull to throw";
    EXPECT_EQ(Brain().ActiveVirtualCamera(), play);
}

// A reload while the player aims (the level lost, tried again) leaves the normal views: the start
// view, then the play view once play starts.
TEST_F(AimView, AReloadWhileAimingLeavesTheNormalView) {
    StartPlaying(540, 960);
    const engine::VirtualCamera* play = Manager().ActiveCamera();
    Hold(180);
    run.Frames(30);
    ASSERT_TRUE(Manager().IsAimViewOn());
    game::G::Instance()->Session().Reload();
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    Release();
    run.Frames(90);
    EXPECT_FALSE(Manager().IsAimViewOn());
    EXPECT_TRUE(Shows(Manager().StartVirtualCamera()));
    PressPlay();
    EXPECT_FALSE(Manager().IsAimViewOn());
    EXPECT_TRUE(Shows(play));
}

struct ReachShape {
    const char* name;
    int width, height;
};

class AimReachOnScreen : public AimView, public testing::WithParamInterface<ReachShape> {};

// With the aim held at full power and the camera on the aim view, the farthest disc of the aim at
// every heading lands on the screen clear of the joystick and below the top bar, the progress and
// the health bar; the raft stays in the lower half and the horizon on screen.
TEST_P(AimReachOnScreen, TheWholeReachOfTheAimIsInViewClearOfTheJoystickAndTheHud) {
    StartPlaying(GetParam().width, GetParam().height);
    ui::WindowsController& windows = ui::ControllerOf(*game::G::Instance());
    const ui::PlayWindow& play = *windows.GetWindow<ui::PlayWindow>();
    const ui::RaftWindow& raftWindow = *windows.GetWindow<ui::RaftWindow>();
    // The knob follows the finger up to the joystick's radius from its centre: the highest it gets.
    const engine::Joystick& stick = *run.world.FindFirst<engine::Joystick>();
    const engine::UiRect& stickRect = *stick.GetComponent<engine::UiRect>();
    const float knobTop = stickRect.GetScreenRect().Center().y -
                          stick.EffectiveRadius() * stickRect.ScreenScale().y -
                          RectOf(play, "Safe/Joystick/Knob").height / 2;
    const float hudBottom = std::max({RectOf(play, "Safe/Top").Max().y, RectOf(play, "Safe/Progress").Max().y,
                                      RectOf(raftWindow, "Safe/Health").Max().y});

    Hold(180);
    run.Frames(120);
    ASSERT_TRUE(Shows(Manager().AimVirtualCamera())) << "aiming, the blend over";
    const game::Player& player = ThePlayer();
    ASSERT_EQ(player.AimPower(), 1);
    const glm::vec3 from = player.aimRenderer->GetTransform().Position();
    EXPECT_NEAR(glm::distance(player.AimDirection(), from), player.maxAimLength, 0.3f)
        << "the held aim reaches as far as the headings checked";

    const engine::Camera& camera = MainCamera();
    const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float a = glm::radians(static_cast<float>(degrees));
        const glm::vec3 end = from + glm::vec3(std::sin(a), 0, std::cos(a)) * player.maxAimLength;
        const glm::vec3 at = camera.WorldToScreenPoint(end);
        SCOPED_TRACE(std::to_string(degrees) + " degrees from straight ahead: at " + std::to_string(at.x) +
                     ", " + std::to_string(at.y));
        EXPECT_GT(at.z, 0);
        EXPECT_GE(at.x, 0.04f * width);
        EXPECT_LE(at.x, 0.96f * width);
        EXPECT_GT(at.y, hudBottom + 0.01f * height) << "below the HUD";
        EXPECT_LT(at.y, knobTop - 0.02f * height) << "above the joystick's knob however far it is pulled";
    }
    const float raft = camera.WorldToScreenPoint(from).y / height;
    const float horizon = camera.WorldToScreenPoint({0, 0, 100000}).y / height;
    EXPECT_GT(raft, 0.5f) << "the raft low";
    EXPECT_GT(horizon, 0.0f) << "the horizon on screen";
    EXPECT_LT(horizon, 0.3f) << "the sky a band above it";
}

INSTANTIATE_TEST_SUITE_P(Shapes, AimReachOnScreen,
                         testing::Values(ReachShape{"phone9x16", 540, 960}, ReachShape{"tablet3x4", 720, 960},
                                         ReachShape{"tallPhone9x19_5", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
