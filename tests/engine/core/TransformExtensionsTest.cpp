/*
 * Exercises helpers that work on transforms: name cleaning, searches, path building,
 * single-coordinate setters, child destruction and layers. The name rules run as a parameter table
 * without a world, while the other tests build trees through Node, which returns the Transform of
 * a new object. The searches differ in order and in how they treat the starting node, so their
 * cases use repeated names to tell them apart.
 */
#include "engine/core/TransformExtensions.h"

#include <gtest/gtest.h>

#include "Journal.h"
#include "support/log/Error.h"

namespace engine::test {
namespace {

class TransformExtensionsTest : public ::testing::Test, public WorldFixture {
protected:
    // A null parent makes a root. Nested calls build a chain from the inside out, because the
    // argument is evaluated before the outer object is created.
    Transform& Node(const std::string& name, Transform* parent) {
        return world.CreateObject(name, parent).GetTransform();
    }
};

struct NameCase {
    const char* name;
    const char* cleaned;
};

class ClearNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ClearNameTest, CleansInstanceNames) {
    EXPECT_EQ(TransformExtensions::ClearName(GetParam().name), GetParam().cleaned);
}

// Spaces and brackets go wherever they stand, so "a)b(c" gives "abc" and "Loot (Clone) extra"
// gives "Lootextra". A bracketed copy number goes too, as in "Shark(1) (Clone)". The match on
// Clone is case sensitive, so "clone" stays, and an empty name stays empty.
INSTANTIATE_TEST_SUITE_P(Names, ClearNameTest,
                         ::testing::Values(NameCase{"Board (Clone)", "Board"},
                                           NameCase{"Shark(1) (Clone)", "Shark"},
                                           NameCase{"Rope (Clone)", "Rope"},
                                           NameCase{"Big Raft Clone", "BigRaft"}, NameCase{"a)b(c", "abc"},
                                           NameCase{"Loot (Clone) extra", "Lootextra"},
                                           NameCase{"clone", "clone"}, NameCase{"", ""}));

TEST_F(TransformExtensionsTest, ClearNameRenamesTheNode) {
    Transform& node = Node("Coin(Clone)", nullptr);
    TransformExtensions::ClearName(node);
    EXPECT_EQ(node.GetSceneObject().Name(), "Coin");
}

TEST_F(TransformExtensionsTest, FindRecursiveMatchesOnlyTheFirstOfSameNamedSiblings) {
    Transform& root = Node("root", nullptr);
    Transform& first = Node("twin", &root);
    Transform& second = Node("twin", &root);
    Transform& hiddenTarget = Node("target", &second);
    // Both siblings are called twin; the lookup by name answers the first one, in child order.
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "twin"), &first);
    EXPECT_EQ(TransformExtensions::FindRecursive(second, "target"), &hiddenTarget);
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "root"), &root) << "a root matches by its own name";
    EXPECT_EQ(TransformExtensions::FindRecursive(first, "twin"), &first);
    // A node with a parent matches only if the parent's lookup of that name leads back to it. Here
    // root's lookup of twin gives first, so second is passed over despite its name.
    EXPECT_EQ(TransformExtensions::FindRecursive(second, "twin"), nullptr)
        << "the second twin is not what its parent's lookup answers";
    EXPECT_EQ(TransformExtensions::FindRecursive(root, "missing"), nullptr);
}

TEST_F(TransformExtensionsTest, GetChildRecursiveIsBreadthFirstAndNeedsChildren) {
    Transform& root = Node("root", nullptr);
    Transform& a = Node("a", &root);
    // This x lies three levels down but in the first branch, so a depth-first search would meet it
    // before the shallow one.
    Node("x", &Node("deep", &a));
    Transform& shallow = Node("x", &root);
    Transform& leaf = Node("leaf", &root);
    EXPECT_EQ(TransformExtensions::GetChildRecursive(root, "x"), &shallow);
    EXPECT_EQ(TransformExtensions::GetChildRecursive(root, "root"), &root)
        << "the queue starts with the node";
    // A node without children is turned away before its own name is compared, unlike root in the
    // check above.
    EXPECT_EQ(TransformExtensions::GetChildRecursive(leaf, "leaf"), nullptr) << "a leaf answers none";
}

TEST_F(TransformExtensionsTest, GetChildRaisesChildNotFound) {
    Transform& root = Node("root", nullptr);
    Transform& b = Node("b", &Node("a", &root));
    EXPECT_EQ(&TransformExtensions::GetChild(root, "a/b"), &b);
    try {
        TransformExtensions::GetChild(root, "a/c");
        FAIL() << "no error raised";
    } catch (const support::VerificationError& error) {
        EXPECT_STREQ(error.what(), "Child not found a/c");
    }
}

TEST_F(TransformExtensionsTest, PathsRunFromTheRootDown) {
    Transform& c = Node("c", &Node("b", &Node("a", nullptr)));
    EXPECT_EQ(TransformExtensions::GetFullPath(c), "a/b/c");
    // The walk climbs from c while the predicate holds. It fails at a, which has no parent, so a
    // is left out of the path.
    EXPECT_EQ(
        TransformExtensions::GetPathWhile(c, [](const Transform& node) { return node.Parent() != nullptr; }),
        "b/c");
    // The predicate is asked about the starting node first, so a refusal there gives an empty
    // path.
    EXPECT_EQ(TransformExtensions::GetPathWhile(c, [](const Transform&) { return false; }), "");
}

TEST_F(TransformExtensionsTest, CoordinateSettersReplaceOneComponent) {
    Transform& parent = Node("parent", nullptr);
    parent.SetPosition({10, 0, 0});
    Transform& node = Node("node", &parent);
    node.SetLocalPosition({1, 2, 3});
    TransformExtensions::SetPositionX(node, 5);
    // The node started at world (11, 2, 3). Setting world x to 5 leaves y and z alone and ignores
    // the parent's offset of 10.
    EXPECT_EQ(node.Position(), glm::vec3(5, 2, 3)) << "world position";
    TransformExtensions::SetPositionZ(node, -1);
    EXPECT_EQ(node.Position(), glm::vec3(5, 2, -1));
    TransformExtensions::SetScaleY(node, 4);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1, 4, 1));

    // Only the local values are reset, so the node ends up at its parent's placement and not at
    // the world origin.
    TransformExtensions::RestoreLocalSettingsToDefault(node);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
    EXPECT_EQ(node.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TransformExtensionsTest, DestroyChildsFreesEveryChildAtOnce) {
    Transform& root = Node("root", nullptr);
    const Ref<SceneObject> child = &Node("a", &root).GetSceneObject();
    Node("b", &root);
    TransformExtensions::DestroyChilds(root);
    EXPECT_EQ(root.ChildCount(), 0u);
    // No frame is stepped here, so the cleared Ref shows that the children were freed during the
    // call.
    EXPECT_FALSE(child);
}

TEST_F(TransformExtensionsTest, LayersOfDescendantsAndMasks) {
    Transform& root = Node("root", nullptr);
    Transform& child = Node("child", &root);
    Transform& grandchild = Node("grandchild", &child);
    TransformExtensions::SetChildLayers(root, 5);
    // The starting node is left out; the layer reaches its descendants at every depth of this
    // tree.
    EXPECT_EQ(root.GetSceneObject().Layer(), 0);
    EXPECT_EQ(grandchild.GetSceneObject().Layer(), 5);
    EXPECT_TRUE(TransformExtensions::CompareLayers(child, 1u << 5));
    // The inverted mask has every bit set but bit 5, so layer 5 must fail to match.
    EXPECT_FALSE(TransformExtensions::CompareLayers(child, ~(1u << 5)));
}

}  // namespace
}  // namespace engine::test
