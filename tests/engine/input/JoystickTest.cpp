/*
 * Plays touches on a joystick and checks its value, its knob, its press and release events and its
 * opacity. The fixture builds a canvas with the joystick and a knob as its child, and counts the
 * events. Touch converts an offset from the joystick's centre into a screen position, queues it
 * and steps the world once, so its effect can be checked as soon as it returns. The tests cover
 * dragging, a second finger, presses beside the joystick, and being disabled while held.
 */
#include "engine/input/Joystick.h"

#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/FingerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60;

// A 300-unit joystick at the bottom centre of a 540 x 960 screen (half a pixel per unit), driven by
// scripted touches through the input queue, as the bot and replays drive it.
class JoystickTest : public testing::Test {
protected:
    JoystickTest() {
        world.GetScreen().SetSize(540, 960);
        auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        SceneObject& base = world.CreateObject("Joystick", &canvas.GetTransform());
        auto& rect = base.AddComponent<UiRect>();
        // Anchored to the middle of the bottom edge and raised 300 units, which is 150 pixels
        // here. That puts the centre at 960 - 150 = 810 from the top, the y of CENTRE, so the two
        // have to change together.
        rect.anchorMin = rect.anchorMax = {0.5f, 0};
        rect.sizeDelta = {300, 300};
        rect.SetAnchoredPosition(glm::vec2(0, 300));
        base.AddComponent<Image>();
        group = &base.AddComponent<InputGroup>();
        SceneObject& knobObject = world.CreateObject("Knob", &base.GetTransform());
        knobObject.AddComponent<UiRect>().sizeDelta = {100, 100};
        knobObject.AddComponent<Image>();
        joystick = &base.AddComponent<Joystick>();
        joystick->knob = knobObject.GetComponent<UiRect>();
        joystick->OnPress.Add([this] { ++presses; });
        joystick->OnRelease.Add([this] { ++releases; });
    }

    // Offsets are in canvas units with y up. For example {0, -75} becomes 37.5 pixels below the
    // centre, at (270, 847.5).
    void Touch(InputPhase phase, glm::vec2 offsetInUnits, std::int64_t finger = 1) {
        // The centre is at (270, 810) on the screen; y up in units is y down on the screen.
        input.Push({InputSource::Touch, phase, 1, finger,
                    CENTRE + glm::vec2(offsetInUnits.x, -offsetInUnits.y) * 0.5f});
        world.Step(FRAME);
    }

    static constexpr glm::vec2 CENTRE{270, 810};
    World world;
    // Declared after world, because it refers to the input belonging to that world.
    FingerInput& input = FingerInput::Current();
    Joystick* joystick = nullptr;
    InputGroup* group = nullptr;
    int presses = 0, releases = 0;
};

TEST_F(JoystickTest, ADragGivesTheDeflectionAndTheKnobFollowsWithinTheRadius) {
    Touch(InputPhase::Down, {0, 0});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(joystick->IsPressed());
    // No radius was set, so it comes from the size of the rect: half of 300.
    EXPECT_FLOAT_EQ(joystick->EffectiveRadius(), 150);
    struct Case {
        glm::vec2 drag, value;
    } const cases[] = {
        {{150, 0}, {1, 0}},          // all the way right
        {{0, -75}, {0, -0.5f}},      // half way down
        {{-30, 60}, {-0.2f, 0.4f}},  // inside the circle
        {{600, 0}, {1, 0}},          // past the edge: held at full deflection
        {{300, 300}, {0.70710678f, 0.70710678f}},
    };
    // The value is the drag divided by 150 and held to length 1: {-30, 60} gives {-0.2, 0.4}.
    // {300, 300} is about 424 long, so it keeps its direction and shrinks to 0.7071 per axis, with
    // the knob at about 106 on each.
    for (const auto& c : cases) {
        Touch(InputPhase::Move, c.drag);
        EXPECT_NEAR(joystick->Value().x, c.value.x, 1e-4) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(joystick->Value().y, c.value.y, 1e-4) << c.drag.x << "," << c.drag.y;
        const glm::vec3 knob = joystick->knob->AnchoredPosition();
        EXPECT_NEAR(knob.x, c.value.x * 150, 1e-2);
        EXPECT_NEAR(knob.y, c.value.y * 150, 1e-2);
        EXPECT_LE(glm::length(glm::vec2(knob)), 150.01f);
    }
    // The finger is far outside the joystick by now, but the press began on it, so the release
    // still reaches it and recentres the knob.
    Touch(InputPhase::Up, {900, 900});  // released anywhere
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_EQ(joystick->Value(), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(joystick->knob->AnchoredPosition()), glm::vec2(0, 0));
}

TEST_F(JoystickTest, OneFingerHoldsItAtATime) {
    Touch(InputPhase::Down, {10, 0}, 1);
    Touch(InputPhase::Down, {-10, 0}, 2);  // on the joystick too
    Touch(InputPhase::Move, {-150, 0}, 2);
    // Still the first finger's 10 units out of 150; the second finger's move to the far left has
    // no say.
    EXPECT_NEAR(joystick->Value().x, 10.0f / 150, 1e-4);
    Touch(InputPhase::Up, {-150, 0}, 2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    Touch(InputPhase::Up, {0, 0}, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, APressOnTheKnobCountsAndAPressBesideItDoesNot) {
    // The joystick reaches 150 units from its centre, so 400 is well beside it. No press started,
    // so the up that follows must not count as a release.
    Touch(InputPhase::Down, {400, 0});
    EXPECT_EQ(presses, 0);
    Touch(InputPhase::Up, {400, 0});
    EXPECT_EQ(releases, 0);
    Touch(InputPhase::Down, {20, 20});  // on the knob image, a child of the joystick
    EXPECT_EQ(presses, 1);
}

TEST_F(JoystickTest, DisablingItWhileHeldReleasesIt) {
    Touch(InputPhase::Down, {140, 0});
    EXPECT_EQ(presses, 1);
    // The release is raised by the deactivation itself, with no step in between.
    joystick->GetSceneObject().SetActive(false);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(joystick->Value(), glm::vec2(0, 0));
    joystick->GetSceneObject().SetActive(true);
    // The finger that was held is lifted only now. Its press has already been ended, so the count
    // has to stay at 1.
    Touch(InputPhase::Up, {150, 0});
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, ItIsFaintAtRestAndFullWhileHeld) {
    joystick->restAlpha = 0.4f;
    joystick->heldAlpha = 1.0f;
    // The alphas were set after the joystick had been enabled. Switching it off and on makes it
    // take up restAlpha, which the first step expects without doing anything.
    joystick->GetSceneObject().SetActive(false);
    joystick->GetSceneObject().SetActive(true);
    const Image& knobImage = *joystick->knob->GetComponent<Image>();
    struct Step {
        const char* what;
        std::function<void()> act;
        float alpha;
    } const steps[] = {
        {"shown", [] {}, 0.4f},
        {"pressed",
         [&] {
             Touch(InputPhase::Down, {0, 0});
         },
         1.0f},
        {"dragged",
         [&] {
             Touch(InputPhase::Move, {100, 0});
         },
         1.0f},
        {"released",
         [&] {
             Touch(InputPhase::Up, {100, 0});
         },
         0.4f},
        {"pressed again",
         [&] {
             Touch(InputPhase::Down, {0, 0});
         },
         1.0f},
        {"hidden while held", [&] { joystick->GetSceneObject().SetActive(false); }, 0.4f},
    };
    // The steps build on one another and must run in this order: the last one, for example, needs
    // the joystick to be held by the step before it.
    for (const Step& step : steps) {
        step.act();
        EXPECT_FLOAT_EQ(group->alpha, step.alpha) << step.what;
        // Lays the canvases out again without a world step, so the knob's draw colour is read
        // after the group's new alpha had a chance to reach it.
        Canvas::LayoutAll();
        // Once hidden, the group's alpha is still checked above, but the drawn colour is not.
        if (joystick->IsActiveAndEnabled()) {
            EXPECT_FLOAT_EQ(knobImage.DrawColor().a, step.alpha) << step.what;
        }
    }
}

}  // namespace
}  // namespace engine
