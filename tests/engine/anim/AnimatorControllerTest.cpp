/*
 * Tests how animator controllers are loaded from JSON and checked. Loading resolves the names of
 * states and parameters to indices, which is what the first test reads back; the table after it
 * breaks one rule at a time and looks for the logged line. Errors are reported through the
 * captured platform log, while the return value only tells whether the asset came through. A bad
 * value rejects the asset that holds it, but a reference that cannot be loaded is logged and left
 * empty. The files live in memory and are set up by WithFiles before each load.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimFixture.h"
#include "engine/anim/ParameterId.h"

namespace engine {
namespace {

using anim_test::AnimFixture;

class AnimatorControllerTest : public AnimFixture {};

// States neither a length nor looping, so its length has to come from the last key, at time 2.
const char* CLIP = R"({"type": "AnimationClip", "curves": [
    {"path": "", "property": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]}]})";

TEST_F(AnimatorControllerTest, LoadsWithEveryNameResolved) {
    // State "a" names "b" before "b" is defined, and the default is the second state, so names can
    // be resolved only once the whole layer is known. The condition on "hit" leads to parameter 1
    // and the one on "go" to parameter 0, which tells a real lookup from an index left at zero.
    auto& resources = WithFiles({{"Clip.json", CLIP}, {"Ctl.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "go", "kind": "Bool", "value": true}, {"name": "hit", "kind": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "b", "states": [
            {"name": "a", "clip": {"resource": "Clip"}, "speed": 2, "next": "b"},
            {"name": "b", "transitions": [{"to": "a", "conditions": [{"parameter": "hit"}]}]}],
          "anyState": [{"to": "b", "conditions": [{"parameter": "go", "value": false}]}]}]})"}});
    const auto controller = resources.Load<AnimatorController>("Ctl");
    ASSERT_TRUE(controller) << Errors();
    const AnimatorLayer& layer = controller->layers.at(0);
    EXPECT_EQ(layer.defaultIndex, 1);
    EXPECT_EQ(layer.states[0].nextIndex, 1);
    EXPECT_EQ(layer.states[0].clip->Length(), 2) << "a clip without length lasts until its last key";
    EXPECT_EQ(layer.states[1].transitions[0].target, 0);
    EXPECT_EQ(layer.states[1].transitions[0].conditions[0].parameterIndex, 1);
    EXPECT_EQ(layer.anyState[0].conditions[0].parameterIndex, 0);
    EXPECT_EQ(controller->FindParameter(ParameterId("hit")), 1);
    // An unknown parameter gives -1, so callers must check before using the result as an index.
    EXPECT_EQ(controller->FindParameter(ParameterId("miss")), -1);
    EXPECT_EQ(controller->File(), "Ctl.json");
}

// Each broken controller fails to load with one line naming the file, the place and the problem.
TEST_F(AnimatorControllerTest, BrokenControllersNameFilePlaceAndProblem) {
    // The body is pasted after the type key, and the expected text need only be a part of the log.
    // Most rows therefore leave out the file name and start at the place.
    struct Case {
        const char* body;  // inside {"type": "AnimatorController", ...}
        const char* logged;
    };
    // Places count from zero: in the row with two states called "a" the second one is blamed, at
    // /states/1. Where a name is unknown the message lists the valid ones, as "show, stay" for the
    // misspelt "stya", or "none" when there are no parameters.
    const Case cases[] = {
        {R"("layers": [])", "Ctl.json: /layers: expected at least one layer, got none"},
        {R"("layers": [{"states": []}])", "/layers/0/states: expected at least one state"},
        {R"("layers": [{"states": [{"name": "a"}, {"name": "a"}]}])",
         "/layers/0/states/1/name: expected a state name used once in its layer, got \"a\" again"},
        {R"("layers": [{"states": [{"name": ""}]}])", "/layers/0/states/0/name: expected a state name"},
        {R"("layers": [{"defaultState": "z", "states": [{"name": "a"}]}])",
         "/layers/0/defaultState: expected a state of this layer (a), got \"z\""},
        {R"("layers": [{"states": [{"name": "show", "next": "stya"}, {"name": "stay"}]}])",
         "/layers/0/states/0/next: expected a state of this layer (show, stay), got \"stya\""},
        {R"("layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p"}]}]}]}])",
         "/layers/0/states/0/transitions/0/conditions/0/parameter: expected one of the controller's "
         "parameters "
         "(none), got \"p\""},
        {R"("parameters": [{"name": "t", "kind": "Trigger"}],
            "layers": [{"states": [{"name": "a"}], "anyState": [{"to": "a", "conditions": [{"parameter": "t", "value": false}]}]}])",
         "/layers/0/anyState/0/conditions/0/value: expected true or nothing: \"t\" is a trigger"},
        {R"("parameters": [{"name": "t", "kind": "Trigger", "value": true}], "layers": [{"states": [{"name": "a"}]}])",
         "/parameters/0/value: expected false or nothing: a trigger starts unset"},
        {R"("parameters": [{"name": "t"}, {"name": "t"}], "layers": [{"states": [{"name": "a"}]}])",
         "/parameters/1/name: expected a parameter name used once, got \"t\" again"},
        {R"("parameters": [{"name": "t", "kind": "Float"}], "layers": [{"states": [{"name": "a"}]}])",
         "/parameters/0/kind: expected one of Bool, Trigger, got \"Float\""},
        {R"("layers": [{"states": [{"name": "a", "speed": -1}]}])",
         "/layers/0/states/0/speed: expected a number >= 0, got -1"},
        {R"("layers": [{"states": [{"name": "a", "clip": {"resource": "Bad"}}]}])",
         "Bad.json: /curves/0/property: expected one of position.x, position.y"},
        {R"("layers": [{"states": [{"name": "a", "loop": true}]}])",
         "/layers/0/states/0/loop: unknown field; expected one of: name, clip, speed, next, transitions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Builds new Resources for each case, so nothing loaded earlier can be handed out again.
        // It also ends the previous one, so a reference from an earlier round must not be kept.
        auto& resources = WithFiles(
            {{"Ctl.json", std::string(R"({"type": "AnimatorController", )") + c.body + "}"},
             {"Bad.json",
              R"({"type": "AnimationClip", "curves": [{"path": "", "property": "alpha", "keys": []}]})"}});
        // Without this, a line logged by an earlier case could satisfy the search below.
        log.Clear();
        const bool loaded = resources.Load<AnimatorController>("Ctl") != nullptr;
        // A broken clip leaves the state without a clip: logged, yet the controller itself loads.
        EXPECT_EQ(loaded, std::string(c.logged).starts_with("Bad.json"));
        EXPECT_NE(Errors().find(c.logged), std::string::npos) << Errors();
    }
}

TEST_F(AnimatorControllerTest, TheTypeKeyMustNameTheControllerType) {
    auto& resources = WithFiles({{"Ctl.json", R"({"type": "AnimationClip", "layers": []})"}});
    // The file is valid JSON with a known type, but not the type asked for, so the mismatch itself
    // must stop the load.
    EXPECT_FALSE(resources.Load<AnimatorController>("Ctl"));
    EXPECT_NE(Errors().find("Ctl.json: /type: expected \"AnimatorController\", got \"AnimationClip\""),
              std::string::npos)
        << Errors();
}

TEST_F(AnimatorControllerTest, ClipTimeWrapsLoopingClipsAndHoldsOthers) {
    AnimationClip clip;
    clip.length = 2;
    // With length 2, a time before the start is held at 0 and 5 is held at the end. Once looping
    // is on, 5 wraps round twice and leaves 1.
    EXPECT_EQ(clip.ClipTime(-1), 0);
    EXPECT_EQ(clip.ClipTime(1.5), 1.5f);
    EXPECT_EQ(clip.ClipTime(5), 2);
    clip.loop = true;
    EXPECT_EQ(clip.ClipTime(5), 1);
    // The length is 0 here, and the time must still come out as 0.
    EXPECT_EQ(AnimationClip{}.ClipTime(5), 0) << "a clip without keys or length";
}

TEST_F(AnimatorControllerTest, AnAnimatorsTemplateValuesAreChecked) {
    // The returned reference is not needed, since LoadTemplate and Spawn use the resources kept by
    // the fixture.
    WithFiles(
        {{"A.json", R"({"components": [{"type": "Animator", "speed": -2}]})"},
         {"B.json", R"({"components": [{"type": "Animator", "controller": {"resource": "Missing"}}]})"}});
    // A negative speed is an error in the template's own data, so no template results, unlike the
    // missing controller of B.
    EXPECT_FALSE(LoadTemplate("A"));
    EXPECT_NE(Errors().find("A.json: /components/0/speed: expected a number >= 0, got -2"), std::string::npos)
        << Errors();
    // Drops the error logged for A, so the next check sees only what B causes.
    log.Clear();
    EXPECT_NE(Spawn("B"), nullptr) << "a missing controller is logged; the object still loads";
    EXPECT_NE(Errors().find("Resource not found: Missing"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace engine
