/*
 * Drives Animator components through small JSON assets held as strings and checks the resulting
 * state, pose and log. A test hands a file map to SpawnAnimator, which installs the files before
 * it spawns the template that loads them, then calls Play or sets parameters and steps the shared
 * world. Play changes state and pose inside the call, while a parameter change waits for the next
 * step, where the transitions are tried. Frame counts are matched to clip lengths at 60 frames a
 * second, so 18 frames carry a 0.3 s clip to its end.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/anim/AnimFixture.h"

namespace engine {
namespace {

using anim_test::AnimFixture;

// A window's protocol: "show" runs on into "stay", "hide" into "hidden"; a bool "show" exists.
// The show clip scales "Panel" from 0 to 1 over 0.3 s.
const std::map<std::string, std::string> WINDOW_FILES = {
    {"Anim/Show.json", R"({"type": "AnimationClip", "length": 0.3, "curves": [
        {"path": "Panel", "property": "scale.x", "keys": [{"time": 0, "value": 0, "outTangent": 3.3333333},
                                                         {"time": 0.3, "value": 1, "inTangent": 3.3333333}]},
        {"path": "Panel", "property": "position.y", "keys": [{"time": 0, "value": -2}, {"time": 0.3, "value": 0}]}]})"},
    {"Anim/Hide.json", R"({"type": "AnimationClip", "length": 0.2, "curves": [
        {"path": "Panel", "property": "scale.x", "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 0}]}]})"},
    {"Anim/Window.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "show", "kind": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "hidden", "states": [
            {"name": "hidden"},
            {"name": "show", "clip": {"resource": "Anim/Show"}, "next": "stay"},
            {"name": "stay"},
            {"name": "hide", "clip": {"resource": "Anim/Hide"}, "next": "hidden"}]}]})"},
    {"Window.json", R"({"components": [{"type": "Animator", "controller": {"resource": "Anim/Window"}}],
                        "children": [{"name": "Panel", "position": [5, 1, 0]}]})"},
};

// A player's model: bool "Aim", triggers "Attack" and "Die"; "attack" runs back into "idle";
// "die" is reached from any state.
const std::map<std::string, std::string> PLAYER_FILES = {
    {"Anim/Swing.json", R"({"type": "AnimationClip", "curves": [
        {"path": "", "property": "rotation.y", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}]})"},
    {"Anim/Player.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Aim", "kind": "Bool"}, {"name": "Attack", "kind": "Trigger"},
                       {"name": "Die", "kind": "Trigger"}],
        "layers": [{"name": "Base", "states": [
            {"name": "idle", "transitions": [{"to": "aim", "conditions": [{"parameter": "Aim"}]},
                                             {"to": "attack", "conditions": [{"parameter": "Attack"}]}]},
            {"name": "aim", "transitions": [{"to": "idle", "conditions": [{"parameter": "Aim", "value": false}]},
                                            {"to": "attack", "conditions": [{"parameter": "Attack"}]}]},
            {"name": "attack", "clip": {"resource": "Anim/Swing"}, "next": "idle"},
            {"name": "die"}],
          "anyState": [{"to": "die", "conditions": [{"parameter": "Die"}]}]}]})"},
    {"Player.json", R"({"components": [{"type": "Animator", "controller": {"resource": "Anim/Player"}}]})"},
};

class AnimatorTest : public AnimFixture {
protected:
    // Installs the files, spawns the template at the given path and returns the Animator on its
    // root object, so the template must carry one there. The world keeps the object; the reference
    // is good for as long as that object lives.
    Animator& SpawnAnimator(const std::map<std::string, std::string>& files, const std::string& path) {
        WithFiles(files);
        SceneObject* object = Spawn(path);
        // An exception fails the test with a reason instead of dereferencing null. The ASSERT
        // macros can't be used here, because they return void and this helper returns a reference.
        if (!object) throw std::runtime_error("no template");
        return *object->GetComponent<Animator>();
    }
};

// The scale tangents in Anim/Show are 1 / 0.3 = 3.3333, the slope of a straight line from 0 to 1,
// so scale.x equals the normalised time. After 9 of the clip's 18 frames both stand at 0.5. Panel
// starts at (5, 1, 0) in the template and the clip drives y alone, which is why x must still read
// 5.
TEST_F(AnimatorTest, ShowRunsOnIntoStayPosingThePanelOnTheWay) {
    Animator& animator = SpawnAnimator(WINDOW_FILES, "Window");
    Transform& panel = *animator.GetTransform().Find("Panel");
    EXPECT_EQ(animator.CurrentStateName(), "hidden");
    EXPECT_EQ(panel.LocalScale().x, 1) << "the hidden state poses nothing";

    animator.Play("show");
    EXPECT_EQ(animator.CurrentStateName(), "show") << "Play takes effect at once";
    EXPECT_NEAR(panel.LocalScale().x, 0, 1e-5) << "and poses the clip's start";
    EXPECT_NEAR(panel.LocalPosition().y, -2, 1e-5);
    EXPECT_EQ(panel.LocalPosition().x, 5) << "channels the clip does not drive keep their values";

    Frames(9);  // 0.15 s
    EXPECT_EQ(animator.CurrentStateName(), "show");
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.5, 1e-4);
    EXPECT_NEAR(panel.LocalScale().x, 0.5, 0.05);

    Frames(9);  // 0.3 s: the clip has run through
    EXPECT_EQ(animator.CurrentStateName(), "stay");
    // The stay state has no clip, so it writes nothing to scale.x. The value is 1 only if the step
    // that finishes the clip poses its end before moving on to the next state.
    EXPECT_NEAR(panel.LocalScale().x, 1, 1e-5) << "the last frame of show left its end pose";
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(), "stay") << "stay has no next state";
}

// One step of 1 s overshoots the 0.2 s clip five times over. The hidden state that follows has no
// clip to correct the pose, so the end value 0 has to be written in the same step that leaves
// hide, or the panel would stay at its starting scale.
TEST_F(AnimatorTest, AFrameLongerThanTheClipStillLandsOnItsEndPose) {
    Animator& animator = SpawnAnimator(WINDOW_FILES, "Window");
    Transform& panel = *animator.GetTransform().Find("Panel");
    animator.Play("hide");
    world.Step(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "hidden");
    EXPECT_NEAR(panel.LocalScale().x, 0, 1e-5);
}

TEST_F(AnimatorTest, PlayStartsAtANormalisedTimeClampedToTheClip) {
    Animator& animator = SpawnAnimator(WINDOW_FILES, "Window");
    Transform& panel = *animator.GetTransform().Find("Panel");
    // Half of 0.3 s is 0.15 s. The position keys run from -2 to 0 and ease symmetrically, so the
    // midpoint is -1 whatever the shape of the easing.
    animator.Play("show", 0, 0.5f);
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.5, 1e-5);
    EXPECT_NEAR(panel.LocalPosition().y, -1, 0.1);
    // Layer -1 searches the layers for the state. The start time 7 is clamped to 1, which poses
    // the last key, y = 0. No frame is stepped afterwards, so the animator is still in show and
    // has not run on into stay.
    animator.Play("show", -1, 7);
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 1, 1e-5);
    EXPECT_NEAR(panel.LocalPosition().y, 0, 1e-5);
}

// Play acts without a frame, so it reaches an inactive object too, but the clip's time advances
// only in frames where the object is active. The 60 idle frames would have been more than three
// times the clip's 18, yet show is still current; the same count after reactivation takes it
// through to stay.
TEST_F(AnimatorTest, PlayWorksOnAnInactiveObjectWhoseTimeThenStands) {
    Animator& animator = SpawnAnimator(WINDOW_FILES, "Window");
    animator.GetSceneObject().SetActive(false);
    animator.Play("show");
    Frames(60);
    EXPECT_EQ(animator.CurrentStateName(), "show");
    animator.GetSceneObject().SetActive(true);
    Frames(60);
    EXPECT_EQ(animator.CurrentStateName(), "stay");
}

// The first step takes idle to attack, and the next 30 frames cover the 0.5 s clip, whose "next"
// leads back to idle. A trigger still set at that point would send idle into attack again during
// the second wait.
TEST_F(AnimatorTest, ATriggerFiresOneTransitionOnce) {
    Animator& animator = SpawnAnimator(PLAYER_FILES, "Player");
    animator.SetTrigger("Attack");
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "attack");
    Frames(30);  // the 0.5 s swing runs back into idle
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(), "idle") << "the transition reset the trigger it fired on";
}

// The first step alone would not prove the reset: idle lists its transition to aim before the one
// to attack, so aim would win even with the trigger still set. The aim state also has a transition
// on Attack, and the second step would take it if the trigger had survived.
TEST_F(AnimatorTest, ATriggerResetBeforeTheFrameFiresNothing) {
    Animator& animator = SpawnAnimator(PLAYER_FILES, "Player");
    animator.SetBool("Aim", true);
    animator.SetTrigger(Animator::StringToHash("Attack"));
    animator.ResetTrigger("Attack");
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "aim");
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "aim");
}

// Parameters can be addressed by name or by the hash of the name, and the test mixes both to show
// that they reach the same value. The value itself reads back at once; what waits for a step is
// the transition it opens. The way back needs its own condition, Aim equal to false, on the aim
// state.
TEST_F(AnimatorTest, BoolsMoveBetweenStatesBothWays) {
    Animator& animator = SpawnAnimator(PLAYER_FILES, "Player");
    const std::int32_t aim = Animator::StringToHash("Aim");
    animator.SetBool(aim, true);
    EXPECT_TRUE(animator.GetBool("Aim"));
    EXPECT_EQ(animator.CurrentStateName(), "idle") << "transitions wait for the frame";
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "aim");
    animator.SetBool("Aim", false);
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_FALSE(animator.GetBool(aim));
}

TEST_F(AnimatorTest, AnyStateTransitionsWinAndNeverReenterTheirTarget) {
    Animator& animator = SpawnAnimator(PLAYER_FILES, "Player");
    // Both ways out of idle are open in the same step: its own transition to aim and the anyState
    // transition to die. The result therefore depends on the order in which they are tried.
    animator.SetBool("Aim", true);
    animator.SetTrigger("Die");
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "die") << "anyState is tried before the state's own transitions";
    animator.SetTrigger("Die");
    world.Step(FRAME);
    EXPECT_EQ(animator.CurrentStateName(), "die");
}

// The curve's path is "", which names the object that holds the Animator instead of a child.
// Anim/Swing gives no length, so its last key at 0.5 s sets it: normalised time 0.5 is 0.25 s,
// halfway between 0 and 90 degrees, hence 45.
TEST_F(AnimatorTest, ClipsPoseTheAnimatorsOwnObjectByTheEmptyPath) {
    Animator& animator = SpawnAnimator(PLAYER_FILES, "Player");
    animator.Play("attack", 0, 0.5f);
    EXPECT_NEAR(animator.GetTransform().LocalEulerAngles().y, 45, 1.0);
}

TEST_F(AnimatorTest, LaterLayersWinWhereTwoDriveTheSameChannel) {
    auto files = WINDOW_FILES;
    files["Anim/Pulse.json"] = R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
        {"path": "Panel", "property": "scale.x", "keys": [{"time": 0, "value": 3}]}]})";
    // Neither layer names a defaultState, so each starts in the first state it lists: Base in
    // show, already running from the spawn, and Pulse in still, which has no clip and poses
    // nothing. Both clips drive the panel's scale.x, but position.y belongs to Show alone.
    files["Anim/Window.json"] = R"({"type": "AnimatorController", "layers": [
        {"name": "Base", "states": [{"name": "show", "clip": {"resource": "Anim/Show"}, "next": "stay"}, {"name": "stay"}]},
        {"name": "Pulse", "states": [{"name": "still"}, {"name": "pulse", "clip": {"resource": "Anim/Pulse"}}]}]})";
    Animator& animator = SpawnAnimator(files, "Window");
    Transform& panel = *animator.GetTransform().Find("Panel");
    ASSERT_EQ(animator.LayerCount(), 2u);
    animator.Play("pulse");
    EXPECT_EQ(animator.CurrentStateName(1), "pulse") << "layer -1 finds the first layer with the state";
    EXPECT_EQ(animator.CurrentStateName(0), "show");
    // Three frames are 0.05 s, where Show by itself would put scale.x near 0.167. Reading exactly
    // 3 means that Pulse was applied after it.
    Frames(3);
    EXPECT_EQ(panel.LocalScale().x, 3);
    // With u = 0.05 / 0.3 = 1/6, the easing 3u² - 2u³ gives about 0.074, so y is expected near -2
    // + 2 * 0.074 = -1.852. A straight line would give -1.667, far outside the tolerance.
    const float u = 3 * FRAME / 0.3f;  // flat tangents: the key values ease in and out
    EXPECT_NEAR(panel.LocalPosition().y, -2 + 2 * (3 * u * u - 2 * u * u * u), 1e-4)
        << "the base layer still drives y";
}

// Unknown names and wrong kinds: one error line naming the object and what is missing; no change.
TEST_F(AnimatorTest, BadCallsLogALineAndChangeNothing) {
    // The label goes into the failure trace, the call is a lambda without captures so that it
    // converts to a plain function pointer, and the logged text is a fragment to look for, not the
    // whole line.
    struct Case {
        const char* what;
        void (*call)(Animator&);
        const char* logged;
    };
    // The Window controller has one layer and one parameter, the bool "show". Layers 1 and 3 are
    // therefore out of range, and the list of known parameters in the message holds a single name.
    const Case cases[] = {
        {"unknown state", [](Animator& a) { a.Play("shw"); }, "no state \"shw\" on any layer"},
        {"state on a layer without it", [](Animator& a) { a.Play("show", 1); }, "no layer 1"},
        {"unknown bool", [](Animator& a) { a.SetBool("shown", true); },
         "no parameter \"shown\"; the controller has: show"},
        {"unknown id", [](Animator& a) { a.SetBool(Animator::StringToHash("x"), true); },
         "no parameter with id"},
        {"trigger call on a bool", [](Animator& a) { a.SetTrigger("show"); },
         "\"show\" is a bool, not a trigger"},
        {"bool read of an unknown", [](Animator& a) { EXPECT_FALSE(a.GetBool("nope")); },
         "no parameter \"nope\""},
        {"state name of a missing layer", [](Animator& a) { EXPECT_EQ(a.CurrentStateName(3), ""); },
         "no layer 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& animator = SpawnAnimator(WINDOW_FILES, "Window");
        // Clearing after the spawn leaves only what the call itself logs, so the count of exactly
        // one line holds for the call. The size is asserted before the first line is read, because
        // an empty log has no element 0.
        log.Clear();
        c.call(animator);
        ASSERT_EQ(log.Lines().size(), 1u) << Errors();
        EXPECT_NE(log.Lines()[0].text.find("Animator on \"Window\" (Anim/Window.json): "), std::string::npos)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(animator.CurrentStateName(), "hidden");
        EXPECT_FALSE(animator.GetBool("show"));
    }
}

// Play, SetTrigger and CurrentStateName log one line each, which makes three. The log is not
// cleared after the spawn, so the count also shows that neither spawning without a controller nor
// stepping two frames adds a line.
TEST_F(AnimatorTest, AnAnimatorWithoutControllerLogsInsteadOfCrashing) {
    WithFiles({{"Bare.json", R"({"components": [{"type": "Animator"}]})"}});
    Animator& animator = *Spawn("Bare")->GetComponent<Animator>();
    animator.Play("show");
    animator.SetTrigger("Attack");
    EXPECT_EQ(animator.CurrentStateName(), "");
    Frames(2);
    EXPECT_EQ(log.Lines().size(), 3u) << Errors();
    EXPECT_NE(Errors().find("Animator on \"Bare\" (no controller): no controller to play state \"show\""),
              std::string::npos)
        << Errors();
}

// The template is replaced by one without the Panel child, so the clips' paths lead nowhere. The
// message is looked for before Play, which pins the lookup to the spawn. The state machine still
// works without a target to pose: 30 frames outlast the 0.3 s clip and show runs on into stay.
TEST_F(AnimatorTest, AClipPathThatFindsNoNodeIsLoggedAndLeftOut) {
    auto files = WINDOW_FILES;
    files["Window.json"] =
        R"({"components": [{"type": "Animator", "controller": {"resource": "Anim/Window"}}]})";
    Animator& animator = SpawnAnimator(files, "Window");
    EXPECT_NE(
        Errors().find("clip Anim/Show curve 0 drives \"Panel\", which is not a child path of \"Window\""),
        std::string::npos)
        << Errors();
    animator.Play("show");
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(), "stay");
}

// An arm that swings over the top and back: "raise" pitches it past 90 degrees and runs on into
// "lower", which brings it back; each clip drives the pitch alone.
const std::map<std::string, std::string> SWING_FILES = {
    {"Anim/Raise.json", R"({"type": "AnimationClip", "length": 0.5, "curves": [
        {"path": "Arm", "property": "rotation.x", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 160}]}]})"},
    {"Anim/Lower.json", R"({"type": "AnimationClip", "length": 0.5, "curves": [
        {"path": "Arm", "property": "rotation.x", "keys": [{"time": 0, "value": 160}, {"time": 0.5, "value": 0}]}]})"},
    {"Anim/Swing.json", R"({"type": "AnimatorController", "parameters": [],
        "layers": [{"name": "Base", "states": [
            {"name": "raise", "clip": {"resource": "Anim/Raise"}, "next": "lower"},
            {"name": "lower", "clip": {"resource": "Anim/Lower"}, "next": "rest"},
            {"name": "rest"}]}]})"},
    {"Swinger.json", R"({"components": [{"type": "Animator", "controller": {"resource": "Anim/Swing"}}],
                         "children": [{"name": "Arm"}]})"},
};

// Pitch 100 with no yaw or roll is the same rotation as pitch 80 with yaw and roll both at 180.
// Angles read back from a rotation can therefore come out in the second form once the arm passes
// 90 degrees, and combining their yaw and roll with the clip's new pitch would throw the arm back.
// Following the tip frame by frame catches such a jump.
TEST_F(AnimatorTest, APitchPastTheVerticalKeepsTheUndrivenAxesWhereTheyWere) {
    Animator& animator = SpawnAnimator(SWING_FILES, "Swinger");
    const Transform& arm = *animator.GetTransform().Find("Arm");
    // Rotates the arm's rest direction by its current rotation on each call. For a pure pitch p
    // the y part is -cos p: -1 at rest, 0 at 90 degrees and about 0.94 at 160. The x part stays 0
    // as long as yaw and roll do.
    auto down = [&] { return arm.LocalRotation() * glm::vec3(0, -1, 0); };
    // Frame by frame the arm's tip rises all the way over, then comes all the way back, never
    // flipping to the other side of the swing and never leaving its plane.
    float last = down().y;
    // Thirty frames are the 0.5 s of the raise clip, which starts by itself as the first state of
    // the layer. The small tolerance absorbs rounding where the eased ends of the clip hardly
    // move.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_GE(down().y, last - 1e-4f) << "raising, frame " << frame;
        EXPECT_NEAR(down().x, 0, 1e-4f) << "frame " << frame;
        last = down().y;
    }
    // At 160 degrees the arm is 20 degrees short of straight up, so y is cos 20, about 0.94, above
    // the limit cos 30, about 0.87.
    EXPECT_GT(last, std::cos(glm::radians(30.0f))) << "up and over";
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_LE(down().y, last + 1e-4f) << "lowering, frame " << frame;
        EXPECT_NEAR(down().x, 0, 1e-4f) << "frame " << frame;
        last = down().y;
    }
    EXPECT_EQ(animator.CurrentStateName(), "rest");
    EXPECT_NEAR(last, -1, 1e-4f) << "back down where it started";
}

}  // namespace
}  // namespace engine
