/*
 * Checks Instantiate in its two forms: building a tree of objects from a loaded template, and
 * copying a live object with its subtree. In both, references to objects inside the tree are
 * pointed at the matching objects of the new tree, while resources stay shared. The first tests
 * use templates from the fixture files or from small JSON texts; the InstantiateLiveTest ones
 * build or create an original, change it, then copy it. Faults in the data are expected as log
 * lines, and an empty template as an exception.
 */
#include "engine/reflect/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/reflect/WorldFixture.h"

namespace engine {
namespace {

using reflect_test::EnvironmentSettings;
using reflect_test::Hook;
using reflect_test::Marker;
using reflect_test::Rig;
using reflect_test::Stray;
using reflect_test::WorldFixture;

// Looks up a descendant by its path of names, such as "Body/Hook/Tip". A missing one throws, so a
// test stops with the path in the message instead of using a null pointer.
SceneObject& Child(SceneObject& object, std::string_view path) {
    Transform* found = object.GetTransform().Find(path);
    if (!found) throw std::runtime_error("no child " + std::string(path));
    return found->GetSceneObject();
}

class InstantiateTest : public WorldFixture {
protected:
    // Loads the template most tests share. A failed load throws with the logged errors, so the
    // cause shows in the test result.
    std::shared_ptr<const Template> RigTemplate() {
        auto rig = Fixtures().Load<Template>("Templates/Rig");
        if (!rig) throw std::runtime_error(testing::PrintToString(ErrorLines()));
        return rig;
    }
};

TEST_F(InstantiateTest, BuildsTheTreeWithItsPlacementAndFlags) {
    SceneObject& root = Instantiate(RigTemplate());
    EXPECT_EQ(root.Name(), "Rig");
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_EQ(root.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    const glm::vec3 forward = root.GetTransform().Forward();
    // The forward vector has length 1, so an x of 1 leaves nothing for y and z and settles the
    // direction alone.
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_FALSE(Child(root, "Body").ActiveSelf());
    EXPECT_EQ(Child(root, "Body/SpawnLine").GetTransform().LocalPosition(), glm::vec3(0, 0, 24));
    // The nested template's root takes the name and placement its use gives it.
    EXPECT_EQ(Child(root, "Body/Hook").GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(Child(root, "Body/Hook/Tip").GetComponent<Rig>());
    EXPECT_TRUE(Child(root, "Body/Hook/Extra").GetComponent<Marker>());
    EXPECT_TRUE(root.GetComponent<Marker>());
    // Rig, Body, SpawnLine, Hook, Tip and Extra: the nested template's root becomes the Hook node
    // and adds no object of its own.
    EXPECT_EQ(world.ObjectCount(), 6u);
}

TEST_F(InstantiateTest, CopiesEveryFieldValue) {
    SceneObject& root = Instantiate(RigTemplate());
    const auto& values = root.GetComponent<Rig>()->values;
    EXPECT_FALSE(values.boardsOnStart);
    EXPECT_EQ(values.startBoardsCount, 12);
    EXPECT_EQ(values.label, "dusk run");
    EXPECT_EQ(values.segment, reflect_test::Segment::Left);
    EXPECT_EQ(values.enemySpawnTimes.size(), 3u);
    EXPECT_FLOAT_EQ(values.power.Evaluate(1.5f), 1);
    EXPECT_EQ(values.tint, (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xCC / 255.0f}));
    EXPECT_EQ(values.flags, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(Child(root, "Body/Hook").GetComponent<Hook>()->speed, 9);
}

TEST_F(InstantiateTest, ReferencesInsideAnInstancePointIntoThatInstance) {
    const auto rig = RigTemplate();
    SceneObject& first = Instantiate(rig);
    SceneObject& second = Instantiate(rig);
    // Both instances exist before either is checked, so building the second must not have
    // redirected references in the first.
    for (SceneObject* root : {&first, &second}) {
        const auto& component = *root->GetComponent<Rig>();
        EXPECT_EQ(component.target.Get(), &Child(*root, "Body"));
        EXPECT_EQ(component.spawn.Get(), &Child(*root, "Body/SpawnLine").GetTransform());
        EXPECT_EQ(component.hook.Get(), Child(*root, "Body/Hook").GetComponent<Hook>());
        ASSERT_EQ(component.waypoints.size(), 2u);
        EXPECT_EQ(component.waypoints[0].point.Get(), &root->GetTransform());
        EXPECT_EQ(component.waypoints[1].point.Get(), &Child(*root, "Body/SpawnLine").GetTransform());
        // The nested template's own references count from where it was placed.
        const auto& tip = *Child(*root, "Body/Hook/Tip").GetComponent<Rig>();
        EXPECT_EQ(tip.target.Get(), &Child(*root, "Body/Hook"));
        EXPECT_EQ(tip.hook.Get(), Child(*root, "Body/Hook").GetComponent<Hook>());
    }
}

TEST_F(InstantiateTest, EachUseOfANestedTemplateGetsItsOwnReferencesAndOverrides) {
    // N's empty path means the root of N wherever it is placed. The override on First is written
    // in T, so its "Outer" is looked up from T's root and not from First.
    const auto tree =
        WithFiles({{"N.json", R"({"components": [{"type": "Rig", "target": {"ref": ""}}],
                                               "children": [{"name": "Inner"}]})"},
                   {"T.json", R"({"components": [{"type": "Rig", "target": {"ref": "Second/Inner"}}],
                                               "children": [{"name": "Outer"},
                                                            {"template": "N", "name": "First",
                                                             "overrides": [{"type": "Rig", "spawn": {"ref": "Outer"}}]},
                                                            {"template": "N", "name": "Second"}]})"}})
            .Load<Template>("T");
    ASSERT_TRUE(tree) << testing::PrintToString(ErrorLines());
    SceneObject& root = Instantiate(tree);
    const Rig& first = *Child(root, "First").GetComponent<Rig>();
    const Rig& second = *Child(root, "Second").GetComponent<Rig>();
    EXPECT_EQ(first.target.Get(), &Child(root, "First"));
    EXPECT_EQ(first.spawn.Get(), &Child(root, "Outer").GetTransform());
    EXPECT_EQ(second.target.Get(), &Child(root, "Second"));
    // The override belongs to First alone; a value written into the shared template N would turn
    // up here as well.
    EXPECT_FALSE(second.spawn);
    // A path may lead from the outer tree into a nested template's objects, and here it picks the
    // Inner below Second, not the one below First.
    EXPECT_EQ(root.GetComponent<Rig>()->target.Get(), &Child(root, "Second/Inner"));
}

TEST_F(InstantiateTest, ReferencesToResourcesAreShared) {
    const auto rig = RigTemplate();
    SceneObject& first = Instantiate(rig);
    SceneObject& second = Instantiate(rig);
    const auto dusk = Fixtures().Load<EnvironmentSettings>("Environments/Dusk");
    ASSERT_TRUE(dusk);
    EXPECT_FLOAT_EQ(dusk->lightIntensity, 0.8f);
    // Shared pointers compare by address, so this asks for the very same settings object, not for
    // equal contents.
    EXPECT_EQ(first.GetComponent<Rig>()->values.environmentSettings.Shared(), dusk);
    EXPECT_EQ(second.GetComponent<Rig>()->values.environmentSettings.Shared(), dusk);
    EXPECT_EQ(first.GetComponent<Rig>()->boardTemplate.Shared(),
              Fixtures().Load<Template>("Templates/Board"));
}

TEST_F(InstantiateTest, FieldsAreSetBeforeOnCreateRuns) {
    SceneObject& board = Instantiate(Fixtures().Load<Template>("Templates/Board"));
    // OnCreate recorded 3, the value from the template, so the fields were filled in first.
    EXPECT_FLOAT_EQ(board.GetComponent<Hook>()->speedWhenCreated, 3);
}

TEST_F(InstantiateTest, PlacesTheRootInTheWorldUnderTheParent) {
    SceneObject& parent = world.CreateObject("Level");
    // Moves the parent off the origin so that world and local placement differ. For a world x of 0
    // the board needs a local x of -10; taking the given position as local would put it at 10.
    parent.GetTransform().SetPosition({10, 0, 0});
    const glm::quat yaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    SceneObject& board =
        Instantiate(Fixtures().Load<Template>("Templates/Board"), {0, 0, 5}, yaw, &parent.GetTransform());
    EXPECT_EQ(board.GetTransform().Parent(), &parent.GetTransform());
    const glm::vec3 position = board.GetTransform().Position();
    EXPECT_NEAR(position.x, 0, 1e-5);
    EXPECT_NEAR(position.z, 5, 1e-5);
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(board.GetTransform().Rotation(), yaw)), 1, 1e-5);
}

TEST_F(InstantiateTest, ARootWithoutPlacementKeepsItsLocalPlacementUnderTheParent) {
    SceneObject& parent = world.CreateObject("Level");
    parent.GetTransform().SetPosition({10, 0, 0});
    SceneObject& root = Instantiate(RigTemplate(), &parent.GetTransform());
    EXPECT_EQ(root.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // The parent's 10 plus the template's local 1 gives 11.
    EXPECT_NEAR(root.GetTransform().Position().x, 11, 1e-5);
}

TEST_F(InstantiateTest, AReferenceToAnObjectWithoutTheComponentIsLoggedAndStaysEmpty) {
    const auto broken = WithFiles({{"T.json", R"({"components": [{"type": "Rig", "hook": {"ref": "Child"}}],
                                                 "children": [{"name": "Child"}]})"}})
                            .Load<Template>("T");
    // A reference to an object that lacks the component does not spoil the template: it loads, can
    // be built, and just the one reference stays empty.
    ASSERT_TRUE(broken);
    SceneObject& root = Instantiate(broken);
    EXPECT_FALSE(root.GetComponent<Rig>()->hook);
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{
                  "T.json: /components/0/hook/ref: the object \"Child\" has no Hook component; the "
                  "reference stays empty"});
}

TEST_F(InstantiateTest, AnEmptyTemplateIsAProgrammingError) {
    EXPECT_THROW(Instantiate(std::shared_ptr<const Template>()), std::invalid_argument);
}

// Adds nothing to its base; it gives the tests on live originals a suite name of their own.
class InstantiateLiveTest : public InstantiateTest {};

TEST_F(InstantiateLiveTest, CopiesFieldsAsTheyAreNowAndRemapsReferencesIntoTheCopy) {
    SceneObject& original = Instantiate(RigTemplate());
    Rig& rig = *original.GetComponent<Rig>();
    rig.values.label = "changed at run time";
    rig.values.enemySpawnTimes.push_back({99});
    // Redirects the reference to another node of the same tree, so the copy has to follow the live
    // value and not the one in the template.
    rig.target = &Child(original, "Body/Hook/Tip");
    SceneObject& outside = world.CreateObject("Outside");
    // Points out of the tree, where the copy has no counterpart.
    rig.waypoints[1].point = &outside.GetTransform();

    SceneObject& copy = Instantiate(original);
    ASSERT_NE(&copy, &original);
    const Rig& copied = *copy.GetComponent<Rig>();
    EXPECT_EQ(copied.values.label, "changed at run time");
    // Three entries from the template and the one pushed at run time.
    EXPECT_EQ(copied.values.enemySpawnTimes.size(), 4u);
    EXPECT_EQ(copied.target.Get(), &Child(copy, "Body/Hook/Tip"));
    EXPECT_EQ(copied.spawn.Get(), &Child(copy, "Body/SpawnLine").GetTransform());
    EXPECT_EQ(copied.hook.Get(), Child(copy, "Body/Hook").GetComponent<Hook>());
    EXPECT_EQ(copied.waypoints[0].point.Get(), &copy.GetTransform());
    // With nothing to map it to, the reference keeps its target, so original and copy share the
    // outside object.
    EXPECT_EQ(copied.waypoints[1].point.Get(), &outside.GetTransform());
    EXPECT_EQ(copied.values.environmentSettings.Shared(), rig.values.environmentSettings.Shared());
    EXPECT_FALSE(Child(copy, "Body").ActiveSelf());
    EXPECT_EQ(copy.Layer(), 3);
}

TEST_F(InstantiateLiveTest, AReferenceToATransformAsAComponentLandsOnTheCopysTransform) {
    SceneObject& original = world.CreateObject("Root");
    SceneObject& child = world.CreateObject("Child", &original.GetTransform());
    reflect_test::Anchor& anchor = original.AddComponent<reflect_test::Anchor>();
    // The field holds a transform by way of a component reference, so the mapping must cover
    // transforms as well as components that were added to an object.
    anchor.anchor = &child.GetTransform();
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.GetComponent<reflect_test::Anchor>()->anchor.Get(), &Child(copy, "Child").GetTransform());
}

TEST_F(InstantiateLiveTest, RunTimeStateIsNotCopied) {
    SceneObject& original = Instantiate(Fixtures().Load<Template>("Templates/Board"));
    Hook& hook = *original.GetComponent<Hook>();
    hook.speed = 7;
    // A marker that must not survive. The copy's own OnCreate overwrites the field with the copied
    // speed, 7.
    hook.speedWhenCreated = 100;
    SceneObject& copy = Instantiate(original);
    // OnCreate of the copy saw the copied field, not the original's run-time value.
    EXPECT_FLOAT_EQ(copy.GetComponent<Hook>()->speedWhenCreated, 7);
}

TEST_F(InstantiateLiveTest, LeavesOutComponentsOfUnregisteredTypesWithALogLine) {
    SceneObject& original = world.CreateObject("Raft");
    original.AddComponent<Stray>();
    // Added after the unregistered component, to show that leaving that one out does not end the
    // copying.
    original.AddComponent<Hook>().speed = 4;
    SceneObject& copy = Instantiate(original);
    EXPECT_FALSE(copy.GetComponent<Stray>());
    EXPECT_FLOAT_EQ(copy.GetComponent<Hook>()->speed, 4);
    ASSERT_EQ(ErrorLines().size(), 1u);
    // Compares the beginning only and leaves open how the type's name is written.
    EXPECT_TRUE(
        ErrorLines()[0].starts_with("Instantiate: \"Raft\" has a component of the unregistered type "));
}

TEST_F(InstantiateLiveTest, ACopyUnderANodeOfItsOriginalCopiesTheOriginalTreeOnly) {
    SceneObject& original = Instantiate(RigTemplate());
    const std::size_t before = world.ObjectCount();
    // The copy is hung inside the very tree being copied. If the new nodes were visited too, the
    // copying would take in its own result.
    SceneObject& copy = Instantiate(original, &Child(original, "Body/SpawnLine").GetTransform());
    // The template's 6 objects become 12; a larger count would mean that parts of the copy were
    // copied again.
    EXPECT_EQ(world.ObjectCount(), 2 * before);
    EXPECT_EQ(copy.GetTransform().Parent(), &Child(original, "Body/SpawnLine").GetTransform());
    // Follows copy, Body, SpawnLine. The original's SpawnLine now has the copy as a child, but the
    // copied SpawnLine must have none.
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetChild(0).ChildCount(), 0u);
}

TEST_F(InstantiateLiveTest, PlacesTheCopyInTheWorld) {
    SceneObject& original = Instantiate(Fixtures().Load<Template>("Templates/Board"));
    // glm::quat takes w first, so this is the identity rotation.
    SceneObject& copy = Instantiate(original, {3, 0, 4}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(3, 0, 4));
}

}  // namespace
}  // namespace engine
