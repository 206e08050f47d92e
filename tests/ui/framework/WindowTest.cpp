/*
 * Tests the life of a window: which events and callbacks Show, Hide and Close raise, in what
 * order, and when the object is really gone. Most tests obtain a window from the fixture's
 * controller, attach a Recorder and compare the recorded list. One test looks at how a WindowSet
 * picks a template by type. The last part replaces one window's template with an animated one, to
 * follow the states that CloseWithDelay relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/InputGroup.h"
#include "ui/WindowFixture.h"

namespace ui_test {
namespace {

// What one window raised, in order.
struct Recorder {
    std::vector<std::string> events;
    // The handlers write to this very object, so a copy of the recorder would not receive later
    // events. Only what happens after this call is recorded.
    void Watch(ui::Window& window) {
        window.OnShow.Add([this](ui::Window&) { events.push_back("show"); });
        window.OnHide.Add([this](ui::Window&) { events.push_back("hide"); });
        window.OnClose.Add([this](ui::Window&) { events.push_back("close"); });
        // The text also notes whether the window was already marked for destruction when the event
        // arrived.
        window.OnAfterClose.Add([this](ui::Window& closed) {
            events.push_back(closed.GetSceneObject().IsPendingDestroy() ? "after-close (destroyed)"
                                                                        : "after-close");
        });
    }
};

using WindowLifecycle = ControllerFixture;

TEST_F(WindowLifecycle, ShowTwiceShowsOnce) {
    // Creates the window without showing it, so the recorder is in place before the first Show.
    ZeroWindow& window = *controller->GetOrCreateWindow<ZeroWindow>();
    Recorder recorder;
    recorder.Watch(window);
    window.Show();
    window.Show();
    EXPECT_EQ(recorder.events, std::vector<std::string>{"show"});
    EXPECT_EQ(window.showed, 1);
    EXPECT_TRUE(window.IsVisible());
    // A visible window keeps pointer input from reaching what lies behind it; the Hide test
    // further down checks that this is undone.
    EXPECT_TRUE(window.GetComponent<engine::InputGroup>()->blocksPointerInput);
}

TEST_F(WindowLifecycle, HideOfANeverShownWindowRaisesNothing) {
    ZeroWindow& window = *controller->GetOrCreateWindow<ZeroWindow>();
    Recorder recorder;
    recorder.Watch(window);
    window.Hide();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(window.hided, 0);
}

TEST_F(WindowLifecycle, HideDeactivatesAndLetsInputThrough) {
    ZeroWindow& window = *controller->ShowWindow<ZeroWindow>();
    window.Hide();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(window.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(window.GetComponent<engine::InputGroup>()->blocksPointerInput);
    EXPECT_EQ(window.hided, 1);
}

TEST_F(WindowLifecycle, CloseOfAHiddenWindowRaisesCloseAndAfterCloseButNoHide) {
    ZeroWindow& window = *controller->GetOrCreateWindow<ZeroWindow>();
    Recorder recorder;
    recorder.Watch(window);
    window.Close();
    // The second Close finds the window already closed and must add nothing to the list.
    window.Close();
    // Plain "after-close" means that listeners still get a window not yet marked for destruction,
    // although it is marked by the time Close returns.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"close", "after-close"}));
    EXPECT_TRUE(window.GetSceneObject().IsPendingDestroy());
    // Destruction is deferred, so it takes a frame before the controller stops finding the window.
    Frames(1);
    EXPECT_EQ(controller->GetWindow<ZeroWindow>(), nullptr);
}

TEST_F(WindowLifecycle, CloseOfAVisibleWindowHidesFirst) {
    // Shown before the recorder is attached, which is why the expected list has no "show".
    ZeroWindow& window = *controller->ShowWindow<ZeroWindow>();
    Recorder recorder;
    recorder.Watch(window);
    window.Close();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"hide", "close", "after-close"}));
}

TEST_F(WindowLifecycle, AParameterWindowTakesNewArgumentsWhenShownAgain) {
    NumberWindow& window = *controller->GetOrCreateWindow<NumberWindow>();
    Recorder recorder;
    recorder.Watch(window);
    window.Show(3);
    window.Show(8);
    // The second Show passes its argument to OnShow again but raises no second event, as the
    // window is already visible.
    EXPECT_EQ(window.shownWith, (std::vector<int>{3, 8}));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"show"});
}

TEST_F(WindowLifecycle, AWindowWithoutAnimatorCountsAsHiddenNeverStaying) {
    ZeroWindow& window = *controller->ShowWindow<ZeroWindow>();
    EXPECT_FALSE(window.IsWindowStay());
    EXPECT_FALSE(window.IsWindowHiding());
    // Hidden here describes the animation state and is not the opposite of IsVisible: this window
    // is on screen all the while.
    EXPECT_TRUE(window.IsWindowHidden());
    // Without a "stay" state it is never closed with a delay.
    engine::RoutineHandle closing = controller->StartRoutine(window.CloseWithDelay(0.1f));
    // 30 frames are 0.5 seconds, five times the delay, so a routine that ignored the missing state
    // would have closed the window by now.
    Frames(30);
    EXPECT_TRUE(closing.IsRunning());
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(WindowLifecycle, CreateWindowFromTemplateTakesTheFirstFittingTemplate) {
    const std::map<std::string, std::string> files = {
        {"Set.json", R"({ "type": "WindowSet", "windows": [ { "resource": "A" }, { "resource": "B" } ] })"},
        {"A.json", R"({ "name": "First", "components": [ { "type": "ZeroWindow" } ] })"},
        {"B.json", R"({ "name": "Second", "components": [ { "type": "ZeroWindow" } ] })"},
    };
    // A source of its own holding only these files; the component names resolve because the
    // fixture has already registered the types.
    engine::Resources set(std::make_unique<reflect_test::FakeFileSource>(files));
    auto windows = set.Load<ui::WindowSet>("Set");
    ASSERT_NE(windows, nullptr);
    ZeroWindow* made = windows->CreateWindowFromTemplate<ZeroWindow>();
    ASSERT_NE(made, nullptr);
    // Both templates carry a ZeroWindow, so only the object's name tells which was taken.
    EXPECT_EQ(made->GetSceneObject().Name(), "First");
    // A base type matches its subtypes; an unrelated type matches nothing.
    EXPECT_NE(windows->CreateWindowFromTemplate<ui::ParameterlessWindow>(), nullptr);
    EXPECT_EQ(windows->CreateWindowFromTemplate<MinusFiveWindow>(), nullptr);
}

// The animation protocol, with a state machine authored as the windows' templates author it.
class AnimatedWindow : public ControllerFixture {
protected:
    // Static, because it is called before the base class is constructed. It starts from the usual
    // files and replaces W/Zero.json, so only ZeroWindow gets an animator.
    static std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> files = ControllerFiles();
        // The clip lasts 0.25 seconds, or 15 frames; when it ends, the show state moves on to stay
        // through its "next" entry.
        files["Anim/Pop.json"] = R"({ "type": "AnimationClip", "length": 0.25, "curves": [
            { "path": "", "property": "scale.x", "keys": [ { "time": 0, "value": 0.8 }, { "time": 0.25, "value": 1 } ] } ] })";
        files["Anim/Window.json"] = R"({ "type": "AnimatorController",
            "parameters": [ { "name": "show", "kind": "Bool" } ],
            "layers": [ { "name": "Base", "defaultState": "hidden", "states": [
              { "name": "hidden" },
              { "name": "show", "clip": { "resource": "Anim/Pop" }, "next": "stay" },
              { "name": "stay" },
              { "name": "hide", "next": "hidden" } ] } ] })";
        files["W/Zero.json"] = R"({ "components": [ { "type": "UiRect" }, { "type": "ZeroWindow" },
            { "type": "Animator", "controller": { "resource": "Anim/Window" } } ] })";
        return files;
    }
    AnimatedWindow() : ControllerFixture(Files()) {}
};

TEST_F(AnimatedWindow, ShowPlaysShowThenStaysAndCloseWithDelayCloses) {
    ZeroWindow& window = *controller->ShowWindow<ZeroWindow>();
    engine::Animator& animator = *window.GetComponent<engine::Animator>();
    EXPECT_EQ(animator.CurrentStateName(), "show");
    // Showing the window also sets the controller's "show" parameter.
    EXPECT_TRUE(animator.GetBool("show"));
    controller->StartRoutine(window.CloseWithDelay(0.5f));
    // 20 frames are 0.33 seconds: past the 0.25-second clip, so the window has reached stay, but
    // short of the 0.5-second delay, so it is still open.
    Frames(20);
    EXPECT_TRUE(window.IsWindowStay());
    EXPECT_TRUE(window.IsVisible());
    // One second has now passed. That is enough even if the delay counts only from reaching stay,
    // at 0.25 + 0.5 = 0.75 seconds.
    Frames(40);
    EXPECT_EQ(controller->GetWindow<ZeroWindow>(), nullptr);
}

}  // namespace
}  // namespace ui_test
