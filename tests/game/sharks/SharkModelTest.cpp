/*
 * Loads the "Shark" template into a GameRun and checks how its model behaves when told to attack,
 * dive and die. The fixture finds the model, hull and fin once, initialises the model and runs one
 * frame. Each test then calls the model, advances frames so the animation can act on the call, and
 * only afterwards reads the animator's state or the parts' world positions and rotations.
 */
#include "game/sharks/SharkModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/reflect/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameRun.h"

namespace game {
namespace {

using testing::GameRun;

// The shipped shark's model, driven the way its motion and death drive it.
class ShippedSharkModel : public ::testing::Test {
protected:
    // A missing part leaves its pointer null instead of failing here, so the tests assert the
    // pointers they use first.
    ShippedSharkModel() : run({}) {
        engine::SceneObject& shark = engine::Instantiate(run.resources->Load<engine::Template>("Shark"));
        model = shark.GetComponentInChildren<SharkModel>(true);
        hull = shark.GetTransform().Find("Model/Body/Hull");
        fin = shark.GetTransform().Find("Model/Body/Fin");
        if (model) model->Init();
        run.Frames(1);
    }

    std::string State() { return model->GetComponent<engine::Animator>()->CurrentStateName(); }
    // Height of the part's own up axis in world space: 1 when upright, 0 when on its side, -1 when
    // upside down.
    float Up(const engine::Transform& part) { return (part.Rotation() * glm::vec3(0, 1, 0)).y; }
    // Adds half the mesh height to the part's centre and ignores rotation, so the result is the
    // true top only while the part is about level.
    float Top(const engine::Transform& part) {
        const auto* renderer = part.GetSceneObject().GetComponent<engine::MeshRenderer>();
        return part.Position().y + renderer->size.y * 0.5f;
    }

    GameRun run;
    SharkModel* model = nullptr;
    engine::Transform* hull = nullptr;
    engine::Transform* fin = nullptr;
};

TEST_F(ShippedSharkModel, SwimsBitesWhileAttackingAndDiesFromEitherState) {
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetComponent<engine::Animator>(), nullptr);
    struct Step {
        const char* what;
        int attack;  // -1: no change
        bool die;
        const char* state;
    };
    // The steps share one shark, so each starts in the state the step before left. The last one
    // calls Attack(false) after death to show that letting go does not bring back "swim".
    const std::vector<Step> steps{{"start", -1, false, "swim"},        {"bite", 1, false, "bite"},
                                  {"keeps biting", -1, false, "bite"}, {"lets go", 0, false, "swim"},
                                  {"bites again", 1, false, "bite"},   {"dies biting", -1, true, "dead"},
                                  {"stays dead", 0, false, "dead"}};
    for (const Step& step : steps) {
        if (step.attack >= 0) model->Attack(step.attack == 1);
        if (step.die) model->Die();
        run.Frames(30);
        EXPECT_EQ(State(), step.state) << step.what;
    }
    EXPECT_FALSE(run.log.Contains(support::LogLevel::Error, "")) << "every clip finds its nodes";
}

TEST_F(ShippedSharkModel, OnlyTheFinBreaksTheSurfaceWhenDivedAndTheDeadSharkTurnsBellyUp) {
    ASSERT_NE(hull, nullptr);
    ASSERT_NE(fin, nullptr);
    bool dived = false;
    model->Dive(true, [&] { dived = true; });
    // The callback marks the end of the dive; the limit of 120 frames makes a dive that never
    // reports fail instead of hanging.
    ASSERT_TRUE(run.RunUntil([&] { return dived; }, 120));
    run.Frames(1);
    // The sea rests at the root's height, 0, and its waves rise and fall a little around it.
    EXPECT_LT(Top(*hull), -0.1f) << "the body stays under";
    EXPECT_GT(Top(*fin), 0.15f) << "the fin cuts the water";

    bool surfaced = false;
    model->Dive(false, [&] { surfaced = true; });
    ASSERT_TRUE(run.RunUntil([&] { return surfaced; }, 120));
    EXPECT_GT(Top(*hull), 0.1f) << "surfaced to bite, the back is out of the water";
    EXPECT_GT(Up(*hull), 0.9f);

    model->Die();
    // Diving is requested after death, yet the hull must still float 45 frames later and be below
    // -0.8 only after 125 frames in all.
    model->Dive(true);
    run.Frames(45);
    EXPECT_LT(Up(*hull), -0.9f) << "belly up";
    EXPECT_GT(hull->Position().y, -0.2f) << "floating at the surface for a moment";
    run.Frames(80);
    EXPECT_LT(hull->Position().y, -0.8f) << "then it sinks";
}

}  // namespace
}  // namespace game
