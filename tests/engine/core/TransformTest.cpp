/*
 * Checks how transforms combine placement down a tree and keep sibling order, paths and parent
 * links consistent. Parent() supplies a moved, turned and scaled node, so mistakes in the order of
 * scaling, rotating and translating show up in the numbers. Results of float maths go through
 * ExpectNear, while links and indices are compared exactly. The last test ties reparenting to the
 * active state and its hooks.
 */
#include "engine/core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "Journal.h"
#include "engine/core/Rotation.h"
#include "support/log/PlatformLog.h"

namespace engine::test {
namespace {

class TransformTest : public ::testing::Test, public WorldFixture {
protected:
    // A parent at (10, 0, 0), yawed 90 degrees, scaled 2.
    Transform& Parent() {
        Transform& parent = Make("parent").GetTransform();
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 2, 2});
        return parent;
    }
};

TEST_F(TransformTest, WorldPlacementComposesDownTheTree) {
    Transform& parent = Parent();
    Transform& child = Make("child", &parent.GetSceneObject()).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then moved
    // by 10 to give (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});

    // A change upstream reaches the cached child.
    parent.SetLocalPosition({0, 5, 0});
    ExpectNear(child.Position(), {2, 5, 0});

    child.SetPosition({0, 5, 4});
    // The world offset from the parent is (0, 0, 4). Undoing the yaw gives (-4, 0, 0), and
    // dividing by the scale 2 gives (-2, 0, 0).
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

// Runs once for each way of reparenting and takes Parent() from the base fixture.
class ReparentTest : public TransformTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReparentTest, KeepsWorldOrLocalPlacementAsAsked) {
    const bool keepWorld = GetParam();
    Transform& node = Make("node").GetTransform();
    node.SetLocalPosition({1, 2, 3});
    node.SetLocalEulerAngles({0, 45, 0});
    Transform& parent = Parent();

    // The node is placed before it gets a parent, so its local and world values start out equal
    // and either set can be the one preserved.
    node.SetParent(&parent, keepWorld);
    EXPECT_EQ(node.Parent(), &parent);
    if (keepWorld) {
        ExpectNear(node.Position(), {1, 2, 3});
        ExpectNear(node.EulerAngles(), {0, 45, 0});
        // Keeping world size under a parent scaled by 2 needs a local scale of 0.5, since 0.5 * 2
        // = 1.
        ExpectNear(node.LossyScale(), {1, 1, 1});
    } else {
        ExpectNear(node.LocalPosition(), {1, 2, 3});
        ExpectNear(node.LocalEulerAngles(), {0, 45, 0});
        ExpectNear(node.LossyScale(), {2, 2, 2});
    }
}

INSTANTIATE_TEST_SUITE_P(KeepWorld, ReparentTest, ::testing::Bool());

TEST_F(TransformTest, RefusesToMoveUnderItself) {
    support::PlatformLog::Capture log;
    Transform& root = Make("root").GetTransform();
    Transform& child = Make("child", &root.GetSceneObject()).GetTransform();
    // Putting a node under its own descendant would close a loop that climbing parent links could
    // not leave. Both this and self-parenting are refused with the old links intact.
    root.SetParent(&child);
    root.SetParent(&root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Cannot put 'root' under 'child'"));
}

TEST_F(TransformTest, SiblingIndexMovesAndClamps) {
    Transform& parent = Make("parent").GetTransform();
    Transform& a = Make("a", &parent.GetSceneObject()).GetTransform();
    Transform& b = Make("b", &parent.GetSceneObject()).GetTransform();
    Transform& c = Make("c", &parent.GetSceneObject()).GetTransform();
    EXPECT_EQ(c.GetSiblingIndex(), 2);

    // The order becomes c, a, b. The moves below then give c, b, a and finally b, c, a, with 99
    // cut to the last index 2 and -5 raised to 0.
    c.SetSiblingIndex(0);
    EXPECT_EQ(&parent.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetSiblingIndex(99);
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    b.SetSiblingIndex(-5);
    EXPECT_EQ(b.GetSiblingIndex(), 0);
    // Setting an index clamps, but reading a child past the end raises.
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);

    EXPECT_EQ(parent.GetSiblingIndex(), 0) << "roots are siblings too";
    Make("second root").GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindFollowsAPathTakingTheFirstChildOfEachName) {
    SceneObject& root = Make("root");
    SceneObject& a = Make("a", &root);
    // A second, childless a makes the name ambiguous; the path must go through the first one to
    // reach b.
    Make("a", &root);
    SceneObject& b = Make("b", &a);
    SceneObject& c = Make("c", &b);
    EXPECT_EQ(root.GetTransform().Find("a"), &a.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("a/b/c"), &c.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("a/x/c"), nullptr);
    EXPECT_EQ(root.GetTransform().Find("root"), nullptr) << "the path starts below the node";
    EXPECT_EQ(root.GetTransform().Find(""), nullptr);
}

TEST_F(TransformTest, LookAtFacesThePointWithTheGivenUp) {
    Transform& node = Make("node").GetTransform();
    node.SetPosition({1, 0, 1});
    node.LookAt({1, 0, 11});
    ExpectNear(node.Forward(), {0, 0, 1});
    // From (1, 0, 1) the target lies 10 units along negative x, so forward becomes (-1, 0, 0).
    node.LookAt({-9, 0, 1});
    ExpectNear(node.Forward(), {-1, 0, 0});
    ExpectNear(node.Up(), {0, 1, 0});

    // Looking at its own position changes nothing.
    node.LookAt({1, 0, 1});
    ExpectNear(node.Forward(), {-1, 0, 0});

    // The up vector given here is at right angles to the new forward direction, so it comes back
    // unchanged.
    node.LookAt({1, 0, 5}, {1, 0, 0});
    ExpectNear(node.Up(), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    SceneObject& parent = Make("parent");
    parent.SetActive(false);
    SceneObject& node = Make("node");
    node.AddComponent<Probe>();
    // Clears the lines written while the node was set up, so that only the effect of reparenting
    // is compared.
    Journal::lines.clear();
    node.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_FALSE(node.ActiveInHierarchy());
    // The node's own flag stays set; it is inactive only through its new parent, yet its component
    // still gets the Disable hook.
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_THAT(Journal::lines, ::testing::ElementsAre("node:Disable"));
}

}  // namespace
}  // namespace engine::test
