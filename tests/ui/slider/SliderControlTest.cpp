/*
 * Shows the slider selector window from its template on a bare canvas and checks how slider
 * values, items, taps and drags turn into state numbers. A test first calls Show, which fills the
 * control and starts recording selections in `picked`. Fingers are then pressed and moved at
 * points read from the current layout, with a frame after each event, and the recorded states are
 * compared with the slider's value and the active item.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/FingerInput.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/WindowTypes.h"
#include "ui/slider/SliderControlWindow.h"

namespace ui_test {
namespace {

using States = std::vector<std::uint32_t>;

// The shipped selector window on a canvas of its own, shown without a controller.
class SliderControlTest : public testing::Test {
protected:
    // The comma expression registers the window types before the world is built, and so before the
    // template that needs them is instantiated. With no controller around, the window is
    // initialised and switched off by hand, ready for Show.
    SliderControlTest()
        : world((ui::RegisterWindowTypes(), engine::WorldOptions{.headless = true})),
          resources(
              std::make_unique<engine::FolderFileSource>(std::string(DW_SOURCE_DIR) + "/assets/Resources")) {
        world.GetScreen().SetSize(1080, 1920);
        engine::SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        window = engine::Instantiate(resources.Load<engine::Template>("UI/Windows/SliderControlWindow"),
                                     &canvas.GetTransform())
                     .GetComponent<ui::SliderControlWindow>();
        window->Init();
        window->GetSceneObject().SetActive(false);
    }
    void Show(const States& states) {
        window->Show(states);
        // Clearing and subscribing come after the window's own Show, so `picked` holds only what
        // is selected from here on and nothing raised while the items were being set up.
        picked.clear();
        Control().OnSelectedState.Add([this](std::uint32_t state) { picked.push_back(state); });
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
    ui::SliderControl& Control() { return *window->Control(); }
    engine::Slider& Slider() { return *Control().GetSlider(); }
    glm::vec2 CentreOf(const engine::Component& component) {
        // Rects are read only after a layout pass, as items just created or a handle just moved
        // could still have old ones. A rect at x 100 with width 40 gives 120.
        engine::Canvas::LayoutAll();
        const engine::ScreenRect rect =
            component.GetSceneObject().GetComponent<engine::UiRect>()->GetScreenRect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    void Push(engine::InputPhase phase, glm::vec2 at) {
        engine::FingerInput::Current().Push({.phase = phase, .position = at});
        // A frame for every event keeps the phases apart, so each move of a drag is handled in its
        // own step.
        Frames(1);
    }
    void Tap(std::uint32_t state) {
        // Worked out once, before the press, so the release lands on the same point even if the
        // press moves the handle.
        const glm::vec2 at = CentreOf(*Control().ItemFor(state));
        Push(engine::InputPhase::Down, at);
        Push(engine::InputPhase::Up, at);
    }

    engine::World world;
    engine::Resources resources;
    // Belongs to the scene, so the fixture never deletes it.
    ui::SliderControlWindow* window = nullptr;
    States picked;
};

TEST_F(SliderControlTest, TwoStatesGiveTwoItemsAndTheirValueRanges) {
    Show({5, 9});
    EXPECT_EQ(Control().ItemCount(), 2u);
    // The slider runs over item indexes, so two items span 0 to 1.
    EXPECT_EQ(Slider().MaxValue(), 1);
    EXPECT_EQ(Control().StateAt(0), 5u);
    // The middle between two items still belongs to the lower one; just past it, at 0.51, the
    // upper one takes over.
    EXPECT_EQ(Control().StateAt(0.5f), 5u);
    EXPECT_EQ(Control().StateAt(0.51f), 9u);
    EXPECT_EQ(Control().StateAt(1), 9u);
    // Nothing is active before the first selection, although the slider's value already maps to a
    // state.
    EXPECT_FALSE(Control().ItemFor(5)->IsActive());
    EXPECT_FALSE(Control().ItemFor(9)->IsActive());
}

TEST_F(SliderControlTest, AFirstTapJumpsAndALaterOneGlides) {
    Show({1, 2, 3});
    Tap(3);
    EXPECT_EQ(picked, States{3});
    // State 3 is the item at index 2, and the value is there within the tap's own two frames: the
    // first selection does not glide.
    EXPECT_EQ(Slider().Value(), 2);
    Tap(1);
    EXPECT_EQ(picked, (States{3, 1}));
    EXPECT_TRUE(Control().ItemFor(1)->IsActive());
    EXPECT_FALSE(Control().ItemFor(3)->IsActive());
    // 20 units a second: from 2 to 0 in 0.1 s.
    EXPECT_GT(Slider().Value(), 0);
    // A frame moves the value by 20/60, a third of a unit, so two units need six frames. The tap
    // used two at most, and these six cover the rest.
    Frames(6);
    EXPECT_EQ(Slider().Value(), 0);
}

TEST_F(SliderControlTest, TappingTheActiveItemRaisesAgainAndChangesNothing) {
    Show({1, 2});
    Tap(2);
    Frames(10);
    // The handle now lies over the active item and takes taps there; the item hears a press that
    // reaches it all the same.
    Control().ItemFor(2)->OnPointerDown({});
    // The event is raised a second time although the state stays the same, so subscribers must
    // cope with repeats.
    EXPECT_EQ(picked, (States{2, 2}));
    EXPECT_TRUE(Control().ItemFor(2)->IsActive());
    EXPECT_EQ(Slider().Value(), 1);
}

TEST_F(SliderControlTest, DraggingTheHandleAcrossPicksEachItemOnce) {
    Show({1, 2, 3});
    // Puts the handle on the first item and records the leading 1. Pressing the handle there
    // afterwards must not add another.
    Tap(1);
    Frames(2);
    const glm::vec2 from = CentreOf(*Control().GetSlider()->handleRect);
    const glm::vec2 to = CentreOf(*Control().ItemFor(3));
    // The ten moves cover the distance between two pairs of neighbours, about five moves for each,
    // so several in a row fall on the same item and must raise nothing new.
    Push(engine::InputPhase::Down, from);
    for (int step = 1; step <= 10; ++step)
        Push(engine::InputPhase::Move, from + (to - from) * (step / 10.0f));
    Push(engine::InputPhase::Up, to);
    EXPECT_EQ(picked, (States{1, 2, 3}));
    EXPECT_TRUE(Control().ItemFor(3)->IsActive());
}

TEST_F(SliderControlTest, AnEmptyListLeavesNothing) {
    // An empty list is valid input: no items or circles are made, and the line and the slider
    // shrink to zero width.
    Show({});
    EXPECT_EQ(Control().ItemCount(), 0u);
    EXPECT_EQ(Control().CircleCount(), 0u);
    EXPECT_EQ(Control().Line()->Size().x, 0);
    EXPECT_EQ(Slider().GetRect()->Size().x, 0);
}

TEST_F(SliderControlTest, ShowingTheWindowDropsEarlierSubscribers) {
    int calls = 0;
    // Subscribed before Show on purpose: the tap below must not reach this handler, while the one
    // added after Show hears the next tap.
    window->OnButtonClick.Add([&](std::uint32_t) { ++calls; });
    Show({4, 8});
    Tap(8);
    EXPECT_EQ(calls, 0);
    States reported;
    window->OnButtonClick.Add([&](std::uint32_t state) { reported.push_back(state); });
    Tap(4);
    EXPECT_EQ(reported, States{4});
}

}  // namespace
}  // namespace ui_test
