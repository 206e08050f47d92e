/*
 * Checks how a scene object stores and finds components, and how its active state, layer and
 * survival mark behave in a tree. The fixture builds one tree with an inactive branch, and the
 * tests read it through queries that either respect or ignore activity. Each test gets a fresh
 * fixture, so changes such as reactivating hidden do not carry over.
 */
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"
#include "support/log/Error.h"
#include "support/log/PlatformLog.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SceneObjectTest : public ::testing::Test, public WorldFixture {
protected:
    // root(Plain) / [ hidden(inactive, Plain) / deep(Plain) , shown(Plain, Probe) ]
    SceneObjectTest() {
        root.AddComponent<Plain>();
        hidden.AddComponent<Plain>();
        deep.AddComponent<Plain>();
        shownPlain = &shown.AddComponent<Plain>();
        shown.AddComponent<Probe>();
        hidden.SetActive(false);
    }

    // Members initialise in declaration order, so a parent must be declared before the children
    // whose initialisers take its address. The constructor body runs after all of them.
    SceneObject& root = Make("root");
    SceneObject& hidden = Make("hidden", &root);
    SceneObject& deep = Make("deep", &hidden);
    SceneObject& shown = Make("shown", &root);
    Plain* shownPlain = nullptr;
};

TEST_F(SceneObjectTest, TransformIsTheFirstComponent) {
    EXPECT_EQ(&root.GetComponentAt(0), &root.GetTransform());
    EXPECT_EQ(root.GetComponent<Transform>(), &root.GetTransform());
    EXPECT_EQ(root.ComponentCount(), 2u);
}

TEST_F(SceneObjectTest, ComponentsInChildrenSkipInactiveSubtreesUnlessAsked) {
    EXPECT_EQ(shown.GetComponentInChildren<Probe>(), shown.GetComponent<Probe>());
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), shown.GetComponent<Probe>());
    // The object asked counts as part of the search, so an inactive start yields null even though
    // it holds a Plain itself.
    EXPECT_EQ(hidden.GetComponentInChildren<Plain>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Plain>(true), hidden.GetComponent<Plain>());

    // The list starts with a stale null to show that the query replaces the old contents instead
    // of appending.
    std::vector<Plain*> found{nullptr};
    root.GetComponentsInChildren(found);
    EXPECT_THAT(found, ElementsAre(root.GetComponent<Plain>(), shownPlain));
    root.GetComponentsInChildren(found, true);
    EXPECT_THAT(found, ElementsAre(root.GetComponent<Plain>(), hidden.GetComponent<Plain>(),
                                   deep.GetComponent<Plain>(), shownPlain));
}

TEST_F(SceneObjectTest, GetComponentsListsEveryMatchInOrder) {
    Plain& second = shown.AddComponent<Plain>();
    std::vector<Component*> all;
    shown.GetComponents(all);
    // Transform, Plain, Probe and the second Plain make 4.
    EXPECT_EQ(all.size(), 4u);
    std::vector<Plain*> plains{nullptr, nullptr};
    shown.GetComponents(plains);
    EXPECT_THAT(plains, ElementsAre(shownPlain, &second));
}

TEST_F(SceneObjectTest, LayerOutsideZeroTo31IsRefused) {
    support::PlatformLog::Capture log;
    root.SetLayer(31);
    root.SetLayer(32);
    root.SetLayer(-1);
    // With inactive objects included, hidden and its child deep appear between root and shown, in
    // tree order.
    EXPECT_EQ(root.Layer(), 31);
    EXPECT_TRUE(
        log.Contains(support::LogLevel::Error, "Layer 32 refused for object 'root': a layer is 0..31"));
}

TEST_F(SceneObjectTest, ActiveInHierarchyNeedsEveryAncestor) {
    EXPECT_FALSE(deep.ActiveInHierarchy());
    // Only hidden was switched off; deep keeps its own flag, so reactivating hidden is enough to
    // bring it back.
    EXPECT_TRUE(deep.ActiveSelf());
    hidden.SetActive(true);
    EXPECT_TRUE(deep.ActiveInHierarchy());
    root.SetActive(false);
    EXPECT_FALSE(deep.ActiveInHierarchy());
    EXPECT_TRUE(hidden.ActiveSelf());
}

TEST_F(SceneObjectTest, SurvivingMarksTheWholeTreeFromItsRoot) {
    // The call starts at a grandchild, yet the mark climbs to root and covers the sibling branch
    // as well.
    deep.MarkSurviveSceneLoads();
    EXPECT_TRUE(root.SurvivesSceneLoads());
    EXPECT_TRUE(shown.SurvivesSceneLoads());
    EXPECT_EQ(Make("child of survivor", &shown).SceneIndex(), SURVIVOR_SCENE);
}

TEST_F(SceneObjectTest, ASecondTransformIsRefused) {
    EXPECT_THROW(root.AddComponent<Transform>(), support::VerificationError);
    // The refusal leaves nothing half added: the original Transform and one Plain remain.
    EXPECT_EQ(root.ComponentCount(), 2u);
}

}  // namespace
}  // namespace engine::test
