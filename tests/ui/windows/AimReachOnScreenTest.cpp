#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/camera/Camera.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameRun.h"
#include "game/flow/Level.h"
#include "game/player/Player.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/RaftWindow.h"
#include "ui/windows/StartWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;

struct ReachShape {
    const char* name;
    int width, height;
};

// The shipped game in play at level 5 (past the tutorial) on a screen of the shape, the camera
// settled on the play view.
class AimReachOnScreen : public testing::TestWithParam<ReachShape> {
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
    AimReachOnScreen() : run(Options()) {
        run.world.GetScreen().SetSize(GetParam().width, GetParam().height);
        run.world.Scenes().LoadAsync(game::GAME_SCENE);
    }

    // The screen rectangle of the object at `path` under the window, in pixels from the top left.
    static engine::ScreenRect RectOf(const ui::Window& window, const char* path) {
        return window.GetTransform()
            .Find(path)
            ->GetSceneObject()
            .GetComponent<engine::UiRect>()
            ->GetScreenRect();
    }

    GameRun run;
};

// The farthest disc of the aim at full power, at every heading, lands on the screen clear of the
// joystick and below the top bar, the progress and the health bar; the raft stays in the lower half
// and the horizon on screen.
TEST_P(AimReachOnScreen, TheWholeReachOfTheAimIsInViewClearOfTheJoystickAndTheHud) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
    ui::WindowsController& windows = ui::ControllerOf(*game::G::Instance());
    windows.GetWindow<ui::StartWindow>()->PlayClick();
    run.Frames(300);
    engine::Canvas::LayoutAll();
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

    const engine::Camera& camera = *engine::Camera::Main();
    const game::Player& player = *game::G::Instance()->Session().Level()->Player();
    const glm::vec3 from = player.aimRenderer->GetTransform().Position();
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
    const float raft = camera.WorldToScreenPoint({0, 0, 0}).y / height;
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
