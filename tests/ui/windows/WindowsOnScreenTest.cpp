/*
 * Plays the game to each screenful on each screen shape and measures what is drawn there. A
 * Screenful row says how to get there and which windows must then be visible. The tests size the
 * screen, load the game scene, run the row's `reach`, force a layout and compare rectangles in
 * screen pixels. Limits given in canvas units are converted with the canvas scale factor. A second
 * suite reuses the won and lost rows to check how high their panels reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/SafeAreaOption.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/flow/GameRun.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/slider/SliderControlWindow.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/GDPRWindow.h"
#include "ui/windows/LoadWindow.h"
#include "ui/windows/MenuWindow.h"
#include "ui/windows/StartWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;

// Nothing important nearer a screen edge than this, in units of the 1080 x 1920 reference canvas.
constexpr float EDGE_MARGIN = 48;
// In the same canvas units: a button's pixel height is divided by the canvas scale before the
// comparison, so at a scale of 0.5 a button needs about 70 pixels.
constexpr float MIN_BUTTON_HEIGHT = 140;

struct Shape {
    const char* name;
    int width, height;
    // When set, StartOn asks the "phone-notch" option for the insets that fit this width and
    // height.
    bool notch;
};
const Shape SHAPES[] = {{"phone 540x960", 540, 960, false},
                        {"3:4 720x960", 720, 960, false},
                        {"notched phone 540x960", 540, 960, true},
                        {"tall notched phone 540x1170", 540, 1170, true}};

// One screenful the player meets: how the game gets there from its start, the windows then on
// screen, and whether the player can aim.
struct Screenful {
    const char* name;
    int completedLevels;  // 0: a new player, at the tutorial's first level
    // Runs on a game whose scene load has just been requested. An ASSERT inside ends only the
    // function it stands in, so the tests ask HasFatalFailure afterwards.
    std::function<void(GameRun&)> reach;
    // Compared as a list, so the order counts as well as the names.
    std::vector<std::string> windows;
    bool joystick;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}
void PrintTo(const Screenful& screenful, std::ostream* out) {
    *out << screenful.name;
}

game::G& TheGame() {
    return *game::G::Instance();
}
ui::WindowsController& Windows() {
    return ui::ControllerOf(TheGame());
}

void Ready(GameRun& run) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
}
void Playing(GameRun& run) {
    Ready(run);
    Windows().GetOrCreateWindow<ui::StartWindow>()->PlayClick();
}
// Past every window's opening animation.
void Settle(GameRun& run) {
    // Forty frames are two thirds of a second at 60 frames a second, well over the 0.35 s that
    // WindowAnimationsTest.cpp allows an opening.
    run.Frames(40);
}

const Screenful SCREENFULS[] = {
    {"loading",
     0,
     [](GameRun& run) {
         // Stops at the first frame that shows the load window. The instance is tested first
         // because Windows() dereferences it.
         ASSERT_TRUE(run.RunUntil([] {
             return game::G::Instance() && game::G::Instance()->HasSave() &&
                    Windows().IsWindowVisible<ui::LoadWindow>();
         }));
     },
     {"LoadWindow"},
     false},
    {"start", 0, [](GameRun& run) { Ready(run); }, {"StartWindow"}, false},
    {"tutorial", 0, [](GameRun& run) { Playing(run); }, {"PlayWindow", "RaftWindow", "TutorialWindow"}, true},
    {"play", 5, [](GameRun& run) { Playing(run); }, {"PlayWindow", "RaftWindow"}, true},
    {"won",
     5,
     [](GameRun& run) {
         Playing(run);
         TheGame().Session().Win();
         // The end window is expected only after a little more than a second of frames, not right
         // after the call.
         run.Frames(61);
     },
     {"WinWindow"},
     false},
    {"lost",
     5,
     [](GameRun& run) {
         Playing(run);
         TheGame().Session().Lose();
         run.Frames(61);
     },
     {"LoseWindow"},
     false},
    {"menu",
     5,
     [](GameRun& run) {
         Ready(run);
         Windows().GetOrCreateWindow<ui::MenuWindow>()->Show();
     },
     {"StartWindow", "MenuWindow"},
     false},
    {"information",
     5,
     [](GameRun& run) {
         Ready(run);
         Windows().GetOrCreateWindow<ui::MenuWindow>()->Show();
         // Opened over the menu, which stays visible, so the row expects three windows.
         Windows().GetOrCreateWindow<ui::GDPRWindow>()->Show();
     },
     {"StartWindow", "MenuWindow", "GDPRWindow"},
     false},
    {"confirmation",
     5,
     [](GameRun& run) {
         Ready(run);
         Windows().GetOrCreateWindow<ui::ConfirmationWindow>()->Show();
     },
     {"StartWindow", "ConfirmationWindow"},
     false},
    {"selector",
     5,
     [](GameRun& run) {
         Ready(run);
         Windows().GetOrCreateWindow<ui::SliderControlWindow>()->Show({1, 2, 3});
     },
     {"SliderControlWindow", "StartWindow"},
     false},  // its ZOrder puts it below
};

GameRun::Options OptionsFor(int completedLevels) {
    GameRun::Options options;
    options.analyticsDelay = 0;
    // With zero levels nothing is stored, which makes the run a new player's. Otherwise the lambda
    // fills the preferences; it captures the count by value because it is called after this
    // function has returned.
    if (completedLevels > 0)
        options.stored = [completedLevels](engine::Preferences& store) {
            store.SetInt("completed", completedLevels);
            store.SetInt("coins", 12345);
            store.SetFloat("version", 0.01f);
            store.SetString("sequence", "4.5.6.7.9.10.11.12.8.13");
        };
    return options;
}

// The game starting on a screen of that shape.
void StartOn(GameRun& run, const Shape& shape) {
    engine::Screen& screen = run.world.GetScreen();
    // Size and insets are set before the scene load is requested, so the windows are built for
    // this shape from the start.
    screen.SetSize(shape.width, shape.height);
    if (shape.notch)
        screen.SetSafeArea(std::get<engine::SafeAreaOption>(engine::SafeAreaOption::Parse("phone-notch"))
                               .InsetsFor(shape.width, shape.height));
    run.world.Scenes().LoadAsync(game::GAME_SCENE);
}

// Where a graphic puts ink on the screen: an image's rectangle; a text's lines as laid out, each
// from its first glyph to its width, from an ascent above its baseline to a descent below.
std::optional<engine::ScreenRect> InkOf(const engine::Graphic& graphic) {
    // An image counts with the rectangle it draws, which need not be the rectangle its layout gave
    // it.
    if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) return image->GetDraw().rect;
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    // Other kinds of graphic and empty texts have no ink to measure, and the caller skips them.
    if (!text || text->GetText().empty()) return std::nullopt;
    const engine::TextLayout& layout = text->GetLayout();
    const engine::ScreenRect box = text->GetRect()->GetScreenRect();
    const glm::vec2 scale = text->GetRect()->ScreenScale();
    // Starts inside out, so the first line with glyphs sets both corners. If there is none, high
    // stays below low and the function returns nothing.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const engine::TextLine& line : layout.lines) {
        // An empty line has no first glyph to look up.
        if (line.glyphCount == 0) continue;
        const float x = layout.glyphs[line.firstGlyph].x;
        // Ascent and descent are taken as 0.8 and 0.2 of the font size: at size 50 and baseline 60
        // a line reaches from 20 to 70.
        low = glm::min(low, glm::vec2(x, line.baseline - 0.8f * layout.fontSize));
        high = glm::max(high, glm::vec2(x + line.width, line.baseline + 0.2f * layout.fontSize));
    }
    if (high.x < low.x) return std::nullopt;
    // Line positions are relative to the text's box and unscaled. With the box at x 100, a scale
    // of 0.5 and ink from 20 to 220, the result starts at 110 and is 100 wide.
    return engine::ScreenRect{box.x + low.x * scale.x, box.y + low.y * scale.y, (high.x - low.x) * scale.x,
                              (high.y - low.y) * scale.y};
}

void ForEachShownObject(const engine::Transform& root,
                        const std::function<void(const engine::SceneObject&)>& visit) {
    const engine::SceneObject& object = root.GetSceneObject();
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    visit(object);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ForEachShownObject(root.GetChild(i), visit);
}

class WindowsOnScreen : public testing::TestWithParam<std::tuple<Shape, Screenful>> {};

TEST_P(WindowsOnScreen,
       EverythingThatMattersIsInsideTheSafeAreaAwayFromTheEdgesAndTheJoystickOnlyWhileAiming) {
    const Shape& shape = std::get<0>(GetParam());
    const Screenful& screenful = std::get<1>(GetParam());
    GameRun run(OptionsFor(screenful.completedLevels));
    StartOn(run, shape);
    engine::Screen& screen = run.world.GetScreen();
    screenful.reach(run);
    // A failed ASSERT in `reach` does not end this test by itself, and the checks below would then
    // measure the wrong screen.
    if (HasFatalFailure()) return;
    // The loading screen is measured as it is, since more frames would carry the game on past it.
    if (std::string(screenful.name) != "loading") Settle(run);
    EXPECT_EQ(Windows().VisibleNames(), screenful.windows);

    const engine::Joystick* stick = run.world.FindFirst<engine::Joystick>();
    // A missing joystick counts as not shown, which is right for screens without aiming and a
    // failure for those with it.
    EXPECT_EQ(stick && stick->IsActiveAndEnabled(), screenful.joystick);
    if (stick && screenful.joystick) {
        const auto* group = stick->GetComponent<engine::InputGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_LT(group->alpha, 1.0f) << "faint until touched";
    }

    // Forces a layout now, so that the rectangles read below match the current state of the nodes.
    engine::Canvas::LayoutAll();
    const float scale = Windows().GetComponent<engine::Canvas>()->ScaleFactor();
    const engine::SafeAreaInsets& safe = screen.SafeArea();
    const float margin = EDGE_MARGIN * scale;
    // The larger of inset and margin applies, not their sum: with a margin of 24 pixels, an inset
    // of 40 gives 40 and no inset gives 24.
    const float left = std::max<float>(safe.left, margin), top = std::max<float>(safe.top, margin);
    const float right = static_cast<float>(shape.width) - std::max<float>(safe.right, margin);
    const float bottom = static_cast<float>(shape.height) - std::max<float>(safe.bottom, margin);
    for (const engine::Ref<ui::Window>& window : Windows().GetVisibleStack()) {
        ForEachShownObject(window->GetTransform(), [&](const engine::SceneObject& object) {
            const std::string where = window->ToString() + " " + object.Name();
            if (const auto* button = object.GetComponent<engine::Button>()) {
                EXPECT_GE(button->GetRect()->GetScreenRect().height / scale, MIN_BUTTON_HEIGHT - 0.5f)
                    << where << ": a button to be pressed with a thumb";
            }
            const auto* graphic = object.GetComponent<engine::Graphic>();
            // Returning skips only this object's own graphic; the walk still goes on to its
            // children. Fully transparent graphics are not seen, so they may lie anywhere.
            if (!graphic || !graphic->IsActiveAndEnabled() || graphic->DrawColor().a <= 0) return;
            const std::optional<engine::ScreenRect> ink = InkOf(*graphic);
            if (!ink) return;
            // A backdrop over the whole screen (the dimming, the loading sky) has no edge to keep.
            if (ink->width >= static_cast<float>(shape.width) &&
                ink->height >= static_cast<float>(shape.height))
                return;
            // Half a pixel of tolerance absorbs rounding in the layout.
            EXPECT_GE(ink->x, left - 0.5f) << where;
            EXPECT_GE(ink->y, top - 0.5f) << where;
            EXPECT_LE(ink->x + ink->width, right + 0.5f) << where;
            EXPECT_LE(ink->y + ink->height, bottom + 0.5f) << where;
        });
    }
}

// A test name from a case name.
std::string Identifier(std::string name) {
    // GoogleTest accepts only letters, digits and underscores in parameter names: "3:4 720x960"
    // becomes "3_4_720x960". The cast is needed because isalnum is undefined for negative char
    // values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The end screens come up while the island sails in ahead of the raft: their panel keeps to the
// lower part of the screen and leaves the upper third to the scene.
class EndPanelOnScreen : public testing::TestWithParam<Shape> {};

TEST_P(EndPanelOnScreen, TheWinAndLosePanelsLeaveTheUpperThirdOfTheScreenToTheScene) {
    const Shape& shape = GetParam();
    for (const Screenful& screenful : SCREENFULS) {
        const std::string name = screenful.name;
        // Rows are picked by name, so renaming one of these two would quietly drop it from this
        // test.
        if (name != "won" && name != "lost") continue;
        SCOPED_TRACE(name);
        // Each end screen gets a game of its own, as a run cannot be both won and lost.
        GameRun run(OptionsFor(screenful.completedLevels));
        StartOn(run, shape);
        screenful.reach(run);
        if (HasFatalFailure()) return;
        Settle(run);
        engine::Canvas::LayoutAll();
        ASSERT_EQ(Windows().VisibleNames(), screenful.windows);
        const engine::Transform* body =
            Windows().GetVisibleStack().back()->GetTransform().Find("Safe/Panel/Body");
        ASSERT_NE(body, nullptr);
        const engine::ScreenRect rect = body->GetSceneObject().GetComponent<engine::Image>()->GetDraw().rect;
        // y counts from the top of the screen, so on a screen 960 pixels high the panel must begin
        // below 320.
        EXPECT_GT(rect.y, static_cast<float>(shape.height) / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, EndPanelOnScreen, testing::ValuesIn(SHAPES),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return Identifier(info.param.name);
                         });

std::string CaseName(const testing::TestParamInfo<std::tuple<Shape, Screenful>>& info) {
    // Gives names such as "start_on_phone_540x960". They must stay distinct, so two shapes may not
    // differ only in punctuation.
    return Identifier(std::string(std::get<1>(info.param).name) + "_on_" + std::get<0>(info.param).name);
}

// Combines 4 shapes with 10 screenfuls into 40 cases, each starting its own game; a new row in
// either table adds cases without further code.
INSTANTIATE_TEST_SUITE_P(EveryWindowOnEveryShape, WindowsOnScreen,
                         testing::Combine(testing::ValuesIn(SHAPES), testing::ValuesIn(SCREENFULS)),
                         CaseName);

}  // namespace
}  // namespace ui_test
