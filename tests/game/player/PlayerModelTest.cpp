/*
 * Drives the model of the shipped player through aiming, throwing and dying and checks which state
 * its animator reaches. The fixture loads the player from its template, finds the model and two
 * nodes of its body, and runs one frame so that the animator is in its first state. The stories
 * are lists of steps played in order on one model, so each step starts from the state the previous
 * one left; a further test compares the heights of hook and head.
 */
#include "game/player/PlayerModel.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/GameRun.h"

namespace game {
namespace {

using testing::GameRun;

// One thing the game does to the shipped player's model, then frames of 1/60 s, then the state its
// animator must be in.
struct Step {
    // Runs once, before the step's frames. The state is compared only after the last of them, so
    // states passed through on the way are not seen.
    std::function<void(PlayerModel&)> act;
    int frames;
    std::string state;
};

struct Story {
    std::string name;
    std::vector<Step> steps;
};

const auto AIM = [](PlayerModel& model) { model.Aim(true); };
const auto RELEASE = [](PlayerModel& model) { model.Aim(false); };
// What letting go of the joystick does: the throw's trigger and the end of the aim in one frame.
const auto THROW = [](PlayerModel& model) {
    // Both calls come before the next frame, so the animator meets the trigger and the ended aim
    // together and must choose attack over going back to idle.
    model.Attack();
    model.Aim(false);
};
const auto DIE = [](PlayerModel& model) { model.Die(); };
const auto NOTHING = [](PlayerModel&) {};

class ShippedPlayerModel : public ::testing::Test {
protected:
    ShippedPlayerModel() : run({}) {
        // The player belongs to the world in run; the pointers below only refer into it and stay
        // valid as long as the test keeps the player alive.
        engine::SceneObject& player = engine::Instantiate(run.resources->Load<engine::Template>("Player"));
        model = player.GetComponentInChildren<PlayerModel>(true);
        hook = player.GetTransform().Find("Body/Hand/Hook");
        head = player.GetTransform().Find("Body/Rig/Head");
        run.Frames(1);
    }

    // Dereferences without a check, so the story test first asserts that the model and its
    // animator exist.
    engine::Animator& Animator() { return *model->GetComponent<engine::Animator>(); }

    GameRun run;
    PlayerModel* model = nullptr;
    engine::Transform* hook = nullptr;
    engine::Transform* head = nullptr;
};

// Joins the fixture with a Story parameter, so each story gets a freshly built player.
class PlayerStory : public ShippedPlayerModel, public ::testing::WithParamInterface<Story> {};

TEST_P(PlayerStory, ItsAnimatorFollowsTheGamesParameters) {
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(Animator().CurrentStateName(), "idle");
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        step.act(*model);
        run.Frames(step.frames);
        EXPECT_EQ(Animator().CurrentStateName(), step.state) << "after step " << i;
    }
    EXPECT_FALSE(run.log.Contains(support::LogLevel::Error, "")) << "every clip finds its nodes";
}

// The frame counts bracket the wind-up: after 10 frames of aiming the state is still aimIn and
// after 20 it is aim. A change to the clip's length or the transitions may need new counts here.
// The last argument turns each story's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stories, PlayerStory,
    ::testing::Values(
        Story{"AimHoldThrowSettle",
              {{AIM, 1, "aimIn"}, {NOTHING, 30, "aim"}, {THROW, 1, "attack"}, {NOTHING, 40, "idle"}}},
        Story{"ThrowDuringTheWindUp", {{AIM, 3, "aimIn"}, {THROW, 1, "attack"}}},
        Story{"LetGoWithoutThrowing", {{AIM, 20, "aim"}, {RELEASE, 1, "idle"}, {NOTHING, 60, "idle"}}},
        // Aiming anew clears a throw trigger left over, so no throw plays on its own.
        Story{"AStaleThrowIsForgotten",
              {{[](PlayerModel& m) {
                    // The trigger is set first and the aim follows in the same frame. Were the
                    // trigger kept, the model would go on to attack with no throw behind it.
                    m.Attack();
                    m.Aim(true);
                },
                1, "aimIn"}}},
        Story{"DyingEndsEverything",
              {{AIM, 10, "aimIn"}, {DIE, 1, "dead"}, {THROW, 60, "dead"}, {AIM, 60, "dead"}}}),
    [](const ::testing::TestParamInfo<Story>& info) { return info.param.name; });

TEST_F(ShippedPlayerModel, AimingRaisesTheHookOverTheHeadAndTheThrowBringsItDown) {
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_LT(hook->Position().y, head->Position().y) << "idle: the hook hangs at the hand";
    model->Aim(true);
    // Half a second is past the wind-up, so the pose measured is the held aim and not a point on
    // the way up.
    run.Frames(30);
    EXPECT_GT(hook->Position().y, head->Position().y) << "aiming: the hook is up behind the head";
    model->Attack();
    model->Aim(false);
    // A second leaves room for the attack to finish; the stories see idle again within 41 frames
    // of the throw.
    run.Frames(60);
    EXPECT_LT(hook->Position().y, head->Position().y) << "after the throw the arm is down again";
}

}  // namespace
}  // namespace game
