/*
 * Plays a table of small scenarios against a windows controller: lookup and closing, stacking, the
 * dimming background, queued shows and failures. A table entry pairs a name with a function that
 * takes the running fixture, and a single parameterised test body calls it, so each scenario
 * starts on a fixture of its own and no window carries over. The scenarios call the controller
 * directly, step frames where a fade, a routine or a destruction needs time, and then read back
 * the visible stack, the sibling order or the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/FingerInput.h"
#include "ui/WindowFixture.h"

namespace ui_test {
namespace {

using engine::Ref;
using ui::Window;

// The visible stack's ZOrders, bottom first.
std::vector<int> ZOrders(const ui::WindowsController& controller) {
    std::vector<int> orders;
    for (const Ref<Window>& window : controller.GetVisibleStack()) orders.push_back(window->ZOrder());
    return orders;
}

// Runs bottom first like ZOrders, so entry i of both lists is the same window. The background is
// not in the visible stack, so it appears here only as a gap in the numbers.
std::vector<std::int32_t> Siblings(const ui::WindowsController& controller) {
    std::vector<std::int32_t> siblings;
    for (const Ref<Window>& window : controller.GetVisibleStack())
        siblings.push_back(window->GetTransform().GetSiblingIndex());
    return siblings;
}

// Declared ahead because the two types need each other: the case's function takes a Run, and Run
// names the case as its parameter type.
class Run;
struct ControllerCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::function<void(Run&)> play;
};

// The table's functions are not members, so C() and the using-declarations open up what they need
// of the fixture as public members.
class Run : public ControllerFixture, public testing::WithParamInterface<ControllerCase> {
public:
    ui::WindowsController& C() { return *controller; }
    using ControllerFixture::BackgroundOn;
    using ControllerFixture::BackgroundSibling;
    using ControllerFixture::Frames;
    using ControllerFixture::log;
    // A click in the middle of the screen, through the real input path.
    void ClickBackground() {
        engine::FingerInput& input = engine::FingerInput::Current();
        input.Push({.phase = engine::InputPhase::Down, .position = {540, 960}});
        input.Push({.phase = engine::InputPhase::Up, .position = {540, 960}});
        // Both events are queued before this one frame, so a single step handles the whole click.
        Frames(1);
    }
};

const ControllerCase CASES[] = {
    {"SameTypeGivesTheSameWindow",
     [](Run& run) {
         ZeroWindow* first = run.C().GetOrCreateWindow<ZeroWindow>();
         ZeroWindow* second = run.C().GetOrCreateWindow<ZeroWindow>();
         // A failed ASSERT returns from this lambda only. That is enough to keep the null pointer
         // from being used, as nothing runs after the lambda.
         ASSERT_NE(first, nullptr);
         EXPECT_EQ(first, second);
         // One init for two requests: the second call found the registered window and did not set
         // it up again. Creating it does not show it either.
         EXPECT_EQ(first->inits, 1);
         EXPECT_FALSE(first->IsVisible());
         EXPECT_EQ(first->GetSceneObject().Name(), "ZeroWindow");
     }},
    {"CloseUnregistersAtOnceAndTheNextRequestMakesAFreshWindow",
     [](Run& run) {
         ZeroWindow* first = run.C().ShowWindow<ZeroWindow>();
         first->Close();
         EXPECT_EQ(run.C().GetWindow<ZeroWindow>(), nullptr);
         // No frame has run since Close, so the object is only marked and `first` can still be
         // read. Its memory is also still taken, which gives the pointer comparison below its
         // meaning.
         EXPECT_TRUE(first->GetSceneObject().IsPendingDestroy());
         ZeroWindow* second = run.C().GetOrCreateWindow<ZeroWindow>();
         ASSERT_NE(second, nullptr);
         EXPECT_NE(second, first);
         EXPECT_EQ(second->inits, 1);
     }},
    {"VisibleWindowsAreOrderedByZOrderLargestFirst",
     [](Run& run) {
         run.C().ShowWindow<ZeroWindow>();
         run.C().ShowWindow<MinusTenWindow>();
         run.C().ShowWindow<MinusFiveWindow>();
         // The show order was 0, -10, -5, so this order can come only from sorting: the largest
         // ZOrder lies at the bottom and the smallest on top.
         EXPECT_EQ(ZOrders(run.C()), (std::vector<int>{0, -5, -10}));
         // Sorted to siblings 1, 2, 3; then the background moved in directly under the topmost.
         EXPECT_TRUE(run.log.Contains("window show ID=MinusFiveWindow (MinusFiveWindow), sibling_index=2"));
         // Taking the background from slot 0 moves the two lower windows from 1 and 2 down to 0
         // and 1, and it lands in 2, under the topmost at 3. The log line gives MinusFiveWindow 2,
         // its index before that move.
         EXPECT_EQ(Siblings(run.C()), (std::vector<std::int32_t>{0, 1, 3}));
         EXPECT_EQ(run.BackgroundSibling(), 2);
         EXPECT_EQ(run.C().GetTopmostWindowName(), "MinusTenWindow");
     }},
    {"EqualZOrderPutsTheLaterShownOnTop",
     [](Run& run) {
         ZeroWindow* lower = run.C().ShowWindow<ZeroWindow>();
         run.C().ShowWindow<OtherZeroWindow>();
         EXPECT_EQ(run.C().GetTopmostWindowName(), "OtherZeroWindow");
         // Hiding and showing again counts as a new show, so among equal ZOrders this window now
         // goes above the other one.
         lower->Hide();
         lower->Show();
         EXPECT_EQ(run.C().GetTopmostWindowName(), "ZeroWindow");
         // Only the order is compared, not exact numbers, because a background between the two
         // windows would leave a gap.
         EXPECT_LT(Siblings(run.C())[0], Siblings(run.C())[1]);
     }},
    {"BackgroundOnlyUnderATopmostWindowThatWantsIt",
     [](Run& run) {
         run.C().ShowWindow<PlainWindow>();
         EXPECT_FALSE(run.BackgroundOn());
         MinusFiveWindow* dimmed = run.C().ShowWindow<MinusFiveWindow>();
         EXPECT_TRUE(run.BackgroundOn());
         EXPECT_EQ(run.BackgroundSibling(), dimmed->GetTransform().GetSiblingIndex() - 1);
         // The z equals the ZOrder of the window being dimmed, and the offsets below push the
         // background 100 units past its anchors on every side.
         EXPECT_EQ(run.C().Background()->AnchoredPosition().z, -5);
         EXPECT_EQ(run.C().Background()->OffsetMin(), glm::vec2(-100, -100));
         EXPECT_EQ(run.C().Background()->OffsetMax(), glm::vec2(100, 100));
         // PlainWindow becomes the topmost again, and as it wants no background, the background
         // must go although a window is still visible.
         dimmed->Hide();
         EXPECT_FALSE(run.BackgroundOn());
     }},
    {"ABackgroundClickClosesATopmostWindowThatAllowsIt",
     [](Run& run) {
         run.C().ShowWindow<PlainWindow>();
         run.C().ShowWindow<MinusFiveWindow>();
         // Half a second, longer than the background's fade of 0.25 s, so the click meets a
         // settled screen.
         run.Frames(30);
         run.ClickBackground();
         EXPECT_EQ(run.C().GetWindow<MinusFiveWindow>(), nullptr);
         EXPECT_EQ(run.C().GetTopmostWindowName(), "PlainWindow");
     }},
    {"ABackgroundClickLeavesAWindowThatForbidsIt",
     [](Run& run) {
         run.C().ShowWindow<StickyWindow>();
         // The same wait as in the case above, so that it is the window's own setting and not an
         // unfinished fade that keeps it open.
         run.Frames(30);
         run.ClickBackground();
         EXPECT_EQ(run.C().GetTopmostWindowName(), "StickyWindow");
     }},
    {"StackReportAndLogLines",
     [](Run& run) {
         EXPECT_EQ(run.C().ReportWindowStack(), "EMPTY");
         run.C().ShowWindow<ZeroWindow>();
         MinusFiveWindow* top = run.C().ShowWindow<MinusFiveWindow>();
         EXPECT_EQ(run.C().ReportWindowStack(), "ZeroWindow (ZeroWindow), MinusFiveWindow (MinusFiveWindow)");
         EXPECT_TRUE(run.log.Contains(support::LogLevel::Info,
                                      "window show ID=MinusFiveWindow (MinusFiveWindow), sibling_index=2"));
         // The hide line lists the stack as it is after the removal, so only ZeroWindow is left in
         // it.
         top->Hide();
         EXPECT_TRUE(run.log.Contains(
             support::LogLevel::Info,
             "window hide ID=MinusFiveWindow (MinusFiveWindow), window_stack= ZeroWindow (ZeroWindow)"));
         // A hidden window sits in the hiding stack until its hiding is over. No frame has run, so
         // it is still there, and showing it again must take it out.
         EXPECT_EQ(run.C().GetHidingStack().size(), 1u);
         top->Show();
         EXPECT_TRUE(run.C().ThereIsNoHidingWindows());
     }},
    {"ShowAfterWaitsForTheScreenToBeFree",
     [](Run& run) {
         MinusFiveWindow* first = run.C().ShowWindow<MinusFiveWindow>();
         run.C().ShowAfter<MinusTenWindow>();
         // A visible window makes the request wait, and a waiting request creates nothing yet.
         EXPECT_EQ(run.C().GetWindow<MinusTenWindow>(), nullptr);
         run.Frames(30);
         first->Close();
         // No frame lies between Close and this check: closing the last visible window runs the
         // queued show within the same call.
         ASSERT_NE(run.C().GetWindow<MinusTenWindow>(), nullptr);
         EXPECT_TRUE(run.C().GetWindow<MinusTenWindow>()->IsVisible());
         // The next window takes the background over, so the fade-out must not be left running
         // under it.
         EXPECT_FALSE(run.C().GetBackgroundController()->HideInProgress());
     }},
    {"ShowAfterWithAnActionAlwaysQueues",
     [](Run& run) {
         // Passing an action selects the form that queues even on an empty screen. The form with
         // plain arguments, in the next case, shows at once.
         run.C().ShowAfter<ZeroWindow>([](ZeroWindow&) {});
         EXPECT_EQ(run.C().GetWindow<ZeroWindow>(), nullptr);
         EXPECT_EQ(run.C().QueuedShowCount(), 1u);
     }},
    {"ShowAfterWithArgumentsShowsAtOnceWhenFree",
     [](Run& run) {
         run.C().ShowAfter<NumberWindow>(7);
         ASSERT_NE(run.C().GetWindow<NumberWindow>(), nullptr);
         // The 7 must reach the window's show exactly once, hence a comparison with the whole
         // list.
         EXPECT_EQ(run.C().GetWindow<NumberWindow>()->shownWith, std::vector<int>{7});
     }},
    {"WaitForWindowForTimeOfZeroEndsAtItsFirstStep",
     [](Run& run) {
         // Starting a routine runs it up to its first wait. A limit of 0 is over by then, so it
         // has succeeded without a frame being stepped.
         engine::RoutineHandle wait = run.C().StartRoutine(run.C().WaitForWindowForTime<ZeroWindow>(0));
         EXPECT_EQ(wait.State(), engine::RoutineState::Succeeded);
     }},
    {"WaitForWindowCloseEndsOnceTheWindowIsGone",
     [](Run& run) {
         ZeroWindow* window = run.C().ShowWindow<ZeroWindow>();
         engine::RoutineHandle wait = run.C().StartRoutine(run.C().WaitForWindowClose<ZeroWindow>());
         run.Frames(3);
         EXPECT_TRUE(wait.IsRunning());
         window->Close();
         // These frames give the routine its chance to notice that the window is no longer
         // registered.
         run.Frames(2);
         EXPECT_EQ(wait.State(), engine::RoutineState::Succeeded);
     }},
    {"HideVisibleStackKeepsEveryWindowRegistered",
     [](Run& run) {
         ZeroWindow* zero = run.C().ShowWindow<ZeroWindow>();
         MinusFiveWindow* five = run.C().ShowWindow<MinusFiveWindow>();
         run.C().HideVisibleStack();
         EXPECT_FALSE(run.C().HasAnyVisible());
         // Getting the same pointers back proves that the windows were hidden and not closed,
         // since a closed one would be replaced by a fresh window.
         EXPECT_EQ(run.C().GetOrCreateWindow<ZeroWindow>(), zero);
         EXPECT_EQ(run.C().GetOrCreateWindow<MinusFiveWindow>(), five);
         EXPECT_FALSE(zero->IsVisible());
     }},
    {"CloseVisibleStackRunsAPendingQueuedShow",
     [](Run& run) {
         run.C().ShowWindow<ZeroWindow>();
         run.C().ShowWindow<MinusFiveWindow>();
         run.C().ShowAfter<MinusTenWindow>();
         // The queued window appears as the stack empties, and the same sweep must leave it open.
         run.C().CloseVisibleStack();
         EXPECT_EQ(run.C().GetWindow<ZeroWindow>(), nullptr);
         EXPECT_EQ(run.C().GetWindow<MinusFiveWindow>(), nullptr);
         ASSERT_NE(run.C().GetWindow<MinusTenWindow>(), nullptr);
         EXPECT_TRUE(run.C().IsWindowVisible<MinusTenWindow>());
     }},
    {"ExactTypeQueries",
     [](Run& run) {
         run.C().ShowWindow<ZeroWindow>();
         EXPECT_TRUE(run.C().IsWindowVisible<ZeroWindow>());
         // Queries go by the exact type, so a visible ZeroWindow does not answer for
         // TestWindow<0>.
         EXPECT_FALSE(run.C().IsWindowVisible<TestWindow<0>>());
         // One match in the list is enough, wherever it stands; the list without ZeroWindow gives
         // false.
         EXPECT_TRUE(run.C().HasAnyOf({typeid(MinusTenWindow), typeid(ZeroWindow)}));
         EXPECT_FALSE(run.C().HasAnyOf({typeid(MinusTenWindow)}));
     }},
    {"AMissingTemplateIsAnErrorLineAndNoWindow",
     [](Run& run) {
         EXPECT_EQ(run.C().ShowWindow<MissingWindow>(), nullptr);
         EXPECT_TRUE(run.log.Contains(support::LogLevel::Error,
                                      "Failed to create window TYPE={ui_test::MissingWindow}"));
         EXPECT_EQ(run.C().GetWindow<MissingWindow>(), nullptr);
         // Has no expectation of its own: closing a type that has no window must simply return.
         run.C().CloseWindow<MissingWindow>();
     }},
    {"AWindowDestroyedByOtherMeansIsAnErrorLine",
     [](Run& run) {
         ZeroWindow* window = run.C().GetOrCreateWindow<ZeroWindow>();
         // This goes around Close, and the frame lets the destruction take effect. The next
         // request then gives null and an error line, unlike after Close, where a fresh window is
         // made.
         run.C().GetWorld().Destroy(window->GetSceneObject());
         run.Frames(1);
         EXPECT_EQ(run.C().GetOrCreateWindow<ZeroWindow>(), nullptr);
         EXPECT_TRUE(run.log.Contains(support::LogLevel::Error,
                                      "Failed to create window TYPE={ui_test::ZeroWindow}"));
     }},
};

TEST_P(Run, Case) {
    GetParam().play(*this);
}

// The name function replaces the default index, so a failure reads
// WindowsController/Run.Case/ExactTypeQueries instead of ending in a number.
INSTANTIATE_TEST_SUITE_P(WindowsController, Run, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ControllerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ui_test
