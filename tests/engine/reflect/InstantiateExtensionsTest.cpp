/*
 * Checks the two helpers built around instantiation: CloneTpl, which copies a live object beside
 * itself, and GetChildOrCreate, which looks for a direct child by name and builds one from a
 * template only if there is none. The tests set up small trees in the fixture's world and compare
 * addresses, to tell a found object from a new one.
 */
#include "engine/reflect/InstantiateExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/WorldFixture.h"

namespace engine {
namespace {

using reflect_test::Hook;
using reflect_test::WorldFixture;

class InstantiateExtensionsTest : public WorldFixture {
protected:
    // Throws on a failed load, since gtest's ASSERT macros need a function that returns void; the
    // message carries the logged errors.
    std::shared_ptr<const Template> HookTemplate() {
        auto hook = Fixtures().Load<Template>("Templates/Hook");
        if (!hook) throw std::runtime_error(testing::PrintToString(ErrorLines()));
        return hook;
    }
};

TEST_F(InstantiateExtensionsTest, CloneTplCopiesUnderTheSameParentWithTheSameLocalPlacement) {
    SceneObject& raft = world.CreateObject("Raft");
    // The parent is moved and scaled so that local and world placement differ: Board's local x of
    // 1 is 5 + 3 * 1 = 8 in the world. A clone that mixed up the two would show it.
    raft.GetTransform().SetLocalPosition({5, 0, 0});
    raft.GetTransform().SetLocalScale({3, 3, 3});
    SceneObject& board = world.CreateObject("Board", &raft.GetTransform());
    // Gives Board a child, so that the count at the end proves the whole subtree was copied.
    world.CreateObject("Plank", &board.GetTransform());
    board.AddComponent<Hook>().speed = 4;
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    board.GetTransform().SetLocalPosition({1, 2, 3});
    board.GetTransform().SetLocalRotation(turned);
    board.GetTransform().SetLocalScale({0.5f, 2, 1});

    SceneObject& clone = InstantiateExtensions::CloneTpl(board);

    ASSERT_NE(&clone, &board);
    EXPECT_EQ(clone.GetTransform().Parent(), &raft.GetTransform());
    EXPECT_EQ(&raft.GetTransform().GetChild(1), &clone.GetTransform()) << "made as the last child";
    EXPECT_EQ(clone.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // Exact equality holds because the local rotation is carried over; a detour through world
    // space could add rounding.
    EXPECT_EQ(clone.GetTransform().LocalRotation(), turned);
    EXPECT_EQ(clone.GetTransform().LocalScale(), glm::vec3(0.5f, 2, 1));
    EXPECT_EQ(clone.Name(), "Board");
    ASSERT_TRUE(clone.GetComponent<Hook>());
    EXPECT_EQ(clone.GetComponent<Hook>()->speed, 4);
    EXPECT_EQ(clone.GetTransform().ChildCount(), 1u);
}

TEST_F(InstantiateExtensionsTest, CloneTplOfARootMakesARoot) {
    SceneObject& root = world.CreateObject("Island");
    root.GetTransform().SetLocalPosition({0, 0, 40});
    SceneObject& clone = InstantiateExtensions::CloneTpl(root);
    EXPECT_EQ(clone.GetTransform().Parent(), nullptr);
    // Two roots are the original and its clone.
    EXPECT_EQ(world.RootCount(), 2u);
    EXPECT_EQ(clone.GetTransform().LocalPosition(), glm::vec3(0, 0, 40));
}

TEST_F(InstantiateExtensionsTest, GetChildOrCreateAnswersTheFirstDirectChildOfThatName) {
    SceneObject& level = world.CreateObject("Level");
    SceneObject& first = world.CreateObject("Hook", &level.GetTransform());
    // A second child of the same name, so that the answer depends on child order.
    world.CreateObject("Hook", &level.GetTransform());
    const std::size_t objects = world.ObjectCount();

    Transform& found = InstantiateExtensions::GetChildOrCreate(level.GetTransform(), "Hook", HookTemplate());

    EXPECT_EQ(&found, &first.GetTransform());
    EXPECT_EQ(world.ObjectCount(), objects) << "nothing made";
}

TEST_F(InstantiateExtensionsTest, GetChildOrCreateInstantiatesTheTemplateUnderTheNodeByThatName) {
    SceneObject& level = world.CreateObject("Level");
    SceneObject& other = world.CreateObject("Other", &level.GetTransform());
    // A grandchild of that name does not count: only direct children do.
    world.CreateObject("PlayerHook", &other.GetTransform());

    Transform& made =
        InstantiateExtensions::GetChildOrCreate(level.GetTransform(), "PlayerHook", HookTemplate());

    EXPECT_EQ(made.Parent(), &level.GetTransform());
    // Index 0 is Other, so the new node was added at the end.
    EXPECT_EQ(&level.GetTransform().GetChild(1), &made);
    EXPECT_EQ(made.GetSceneObject().Name(), "PlayerHook");
    ASSERT_TRUE(made.GetSceneObject().GetComponent<Hook>());
    // Hook notes its speed when OnCreate runs, so 2 means that the template's fields were already
    // set by then.
    EXPECT_EQ(made.GetSceneObject().GetComponent<Hook>()->speedWhenCreated, 2)
        << "built as Instantiate builds";
    EXPECT_TRUE(made.Find("Tip"));
    // A repeated call finds the node made above instead of making another.
    EXPECT_EQ(&InstantiateExtensions::GetChildOrCreate(level.GetTransform(), "PlayerHook", HookTemplate()),
              &made);
}

TEST_F(InstantiateExtensionsTest, GetChildOrCreateRaisesForAnEmptyTemplateOnlyWhenItMustMakeOne) {
    SceneObject& level = world.CreateObject("Level");
    SceneObject& hook = world.CreateObject("Hook", &level.GetTransform());
    // An empty template is accepted here because the child exists and the template is not needed.
    EXPECT_EQ(&InstantiateExtensions::GetChildOrCreate(level.GetTransform(), "Hook", nullptr),
              &hook.GetTransform());
    EXPECT_THROW(InstantiateExtensions::GetChildOrCreate(level.GetTransform(), "Rope", nullptr),
                 std::invalid_argument);
}

}  // namespace
}  // namespace engine
