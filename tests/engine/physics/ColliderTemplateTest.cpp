/*
 * Checks that colliders can be described in templates, that they then take part in physics
 * queries, and that bad values are reported precisely. The fixture registers the collider types
 * and loads a JSON text under the name Shark.json. Good templates are instantiated and their
 * components read back, and one of them is also swept against; the parameterised suite feeds in
 * one faulty component at a time and compares the logged error.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "engine/reflect/WorldFixture.h"

namespace engine {
namespace {

// The world, resources and log capture of the template tests, with the colliders registered.
class ColliderTemplateTest : public reflect_test::WorldFixture {
protected:
    ColliderTemplateTest() { RegisterPhysicsTypes(); }

    // The file name is fixed because the expected errors begin with it.
    std::shared_ptr<const Template> Load(const std::string& json) {
        return WithFiles({{"Shark.json", json}}).Load<Template>("Shark");
    }
};

TEST_F(ColliderTemplateTest, TemplatesSetEveryColliderField) {
    const auto shark = Load(R"({"layer": 2, "components": [
        {"type": "CapsuleCollider", "center": [0, 0.5, 0], "radius": 0.4, "height": 3, "direction": "Z"},
        {"type": "SphereCollider", "radius": 0.75},
        {"type": "BoxCollider", "center": [1, 0, 0], "size": [2, 0.5, 1]}]})");
    ASSERT_TRUE(shark) << testing::PrintToString(ErrorLines());
    // The quaternion takes w first, so this is no rotation, and the object stands 10 units along
    // the path of the sweep below.
    SceneObject& object = Instantiate(shark, {0, 0, 10}, glm::quat(1, 0, 0, 0));

    const auto* capsule = object.GetComponent<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->center, glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(capsule->radius, 0.4f);
    EXPECT_EQ(capsule->height, 3.0f);
    EXPECT_EQ(capsule->direction, CapsuleDirection::Z);
    EXPECT_EQ(object.GetComponent<SphereCollider>()->radius, 0.75f);
    EXPECT_EQ(object.GetComponent<BoxCollider>()->size.Get(), glm::vec3(2, 0.5f, 1));

    // There is room for one more hit than expected, so a count of 3 can't come from a full array.
    std::array<SweepHit, 4> hits;
    // The sphere travels along z at x = 0, y = 0.5. It meets the capsule head on, the 0.75 sphere
    // because their centres pass 0.5 apart, and the box because its top edge at y = 0.25 is within
    // the radius of 0.5.
    EXPECT_EQ(Physics::SphereSweep({0, 0.5f, 0}, 0.5f, {0, 0, 1}, 20, LayerMask::FromNames({"Enemy"}), hits),
              3);
    // The object is on layer 2, which is Enemy, so the same sweep limited to Loot must find
    // nothing.
    EXPECT_EQ(Physics::SphereSweep({0, 0.5f, 0}, 0.5f, {0, 0, 1}, 20, LayerMask::FromNames({"Loot"}), hits),
              0);
}

TEST_F(ColliderTemplateTest, ADefaultColliderIsUsable) {
    const auto shark = Load(R"({"components": [{"type": "SphereCollider"}, {"type": "BoxCollider"},
                                               {"type": "CapsuleCollider"}]})");
    ASSERT_TRUE(shark);
    SceneObject& object = Instantiate(shark);
    // Fields missing from the JSON keep the values of the component's own initialisers, and these
    // must give a shape with a real extent.
    EXPECT_EQ(object.GetComponent<SphereCollider>()->radius, 0.5f);
    EXPECT_EQ(object.GetComponent<BoxCollider>()->size.Get(), glm::vec3(1));
    EXPECT_EQ(object.GetComponent<CapsuleCollider>()->height, 2.0f);
    EXPECT_EQ(object.GetComponent<CapsuleCollider>()->direction, CapsuleDirection::Y);
}

struct BadValue {
    std::string component;
    std::string error;
};

// The base fixture already is a testing::Test, so the parameter comes in through the interface
// class; TestWithParam would bring in a second Test base.
class BadColliderValues : public ColliderTemplateTest, public testing::WithParamInterface<BadValue> {};

TEST_P(BadColliderValues, AreErrorsNamingTheFileAndTheField) {
    EXPECT_FALSE(Load(R"({"components": [)" + GetParam().component + "]}"));
    // Comparing the whole list demands a single error, with nothing further reported after it.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{GetParam().error});
}

// The path is as deep as the fault: a negative number in an array is named by its index, as in
// size/1, while an array of the wrong length is named by its field. A misspelt field is refused
// together with a list of the known ones.
INSTANTIATE_TEST_SUITE_P(
    Collider, BadColliderValues,
    testing::Values(
        BadValue{R"({"type": "SphereCollider", "radius": -1})",
                 "Shark.json: /components/0/radius: expected a number >= 0, got -1"},
        BadValue{R"({"type": "CapsuleCollider", "height": -2})",
                 "Shark.json: /components/0/height: expected a number >= 0, got -2"},
        BadValue{R"({"type": "CapsuleCollider", "direction": "W"})",
                 "Shark.json: /components/0/direction: expected one of X, Y, Z, got \"W\""},
        BadValue{R"({"type": "BoxCollider", "size": [1, -1, 1]})",
                 "Shark.json: /components/0/size/1: expected a number >= 0, got -1"},
        BadValue{R"({"type": "BoxCollider", "size": [1, 1]})",
                 "Shark.json: /components/0/size: expected an array of 3 numbers, got an array of 2"},
        BadValue{R"({"type": "SphereCollider", "radious": 1})",
                 "Shark.json: /components/0/radious: unknown field; expected one of: center, radius"}));

}  // namespace
}  // namespace engine
