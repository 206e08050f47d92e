/*
 * Exercises the lookup, activation, layer and ancestry helpers on small object trees built with
 * Make. Component helpers are checked by address, so a returned reference has to be the very
 * component stored on the object. The raising lookups report failure through
 * support::VerificationError, while GetFirstComponent, GetParent and FindChild answer null.
 * Recursive helpers are checked for what they leave out as well as for what they reach.
 */
#include "engine/core/SceneObjectExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SceneObjectExtensionsTest : public ::testing::Test, public WorldFixture {};

TEST_F(SceneObjectExtensionsTest, GetOrCreateAddsOnlyWhenMissing) {
    SceneObject& object = Make("a");
    Plain& made = SceneObjectExtensions::GetOrCreate<Plain>(object);
    // Comparing addresses shows that the second helper hands back the existing Plain instead of
    // building another.
    EXPECT_EQ(&SceneObjectExtensions::AddComponentOnce<Plain>(object), &made);
    // The object's own Transform counts as a component, so Transform plus one Plain gives 2; a
    // duplicate would give 3.
    EXPECT_EQ(object.ComponentCount(), 2u);
}

TEST_F(SceneObjectExtensionsTest, MissingComponentNamesTheObjectPathAndType) {
    SceneObject& child = Make("Raft", &Make("Level3"));
    try {
        SceneObjectExtensions::AsComponent<Plain>(child);
        FAIL() << "no error raised";
    } catch (const support::VerificationError& error) {
        // The whole text is compared, including the trailing newline and the path joined from the
        // root down.
        EXPECT_STREQ(error.what(), "Object Level3/Raft must have component Plain\n");
    }
    Plain& plain = child.AddComponent<Plain>();
    EXPECT_EQ(&SceneObjectExtensions::AsComponent<Plain>(child), &plain);
    // Level3 has no Plain of its own, so the match has to come from its child Raft.
    EXPECT_EQ(&SceneObjectExtensions::GetChild<Plain>(*SceneObjectExtensions::GetParent(child)), &plain);
    EXPECT_THROW(SceneObjectExtensions::GetChild<Plain>(child, "x"), support::VerificationError);
}

TEST_F(SceneObjectExtensionsTest, FirstComponentAndRecursiveListIncludeInactiveObjects) {
    SceneObject& root = Make("root");
    SceneObject& hidden = Make("hidden", &root);
    Plain& deep = Make("deep", &hidden).AddComponent<Plain>();
    hidden.SetActive(false);
    Plain& host = Make("host", &root).AddComponent<Plain>();
    const Plain& rootPlain = root.AddComponent<Plain>();

    EXPECT_EQ(SceneObjectExtensions::GetFirstComponent<Plain>(rootPlain), &rootPlain);
    EXPECT_EQ(SceneObjectExtensions::GetFirstComponent<Probe>(rootPlain), nullptr);
    // Child 0 is hidden, which is inactive and holds no Plain, so the search must go on below it
    // to reach deep.
    EXPECT_EQ(SceneObjectExtensions::GetFirstComponent<Plain>(root.GetTransform().GetChild(0)), &deep);
    std::vector<Plain*> all;
    SceneObjectExtensions::GetComponentsRecursive(rootPlain, all);
    // The order is depth first with parents ahead of children. It follows the tree and not the
    // time of adding, since rootPlain was added last.
    EXPECT_THAT(all, ElementsAre(&rootPlain, &deep, &host));
}

TEST_F(SceneObjectExtensionsTest, SelectChildActivatesOnlyTheNamedChild) {
    SceneObject& tabs = Make("tabs");
    SceneObject& a = Make("a", &tabs);
    SceneObject& b = Make("b", &tabs);
    SceneObjectExtensions::SelectChild(tabs, "b");
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    SceneObjectExtensions::SetActiveAllChildren(tabs, true);
    EXPECT_TRUE(a.ActiveSelf());
    SceneObjectExtensions::ChildSetActive(tabs, false);
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_TRUE(tabs.ActiveSelf());
}

TEST_F(SceneObjectExtensionsTest, SetLayerRecursiveSkipsTheExceptLayersWholeSubtree) {
    constexpr std::int32_t UI = 5, KEEP = 9, LOOT = 3;
    SceneObject& root = Make("root");
    SceneObject& kept = Make("kept", &root);
    kept.SetLayer(KEEP);
    SceneObject& underKept = Make("underKept", &kept);
    SceneObject& other = Make("other", &root);
    SceneObject& underOther = Make("underOther", &other);
    underOther.SetLayer(KEEP);

    SceneObjectExtensions::SetLayerRecursive(root, UI, KEEP);
    EXPECT_EQ(root.Layer(), UI);
    EXPECT_EQ(kept.Layer(), KEEP);
    // The walk stops at kept, so underKept keeps the default layer 0 although its own layer is not
    // KEEP.
    EXPECT_EQ(underKept.Layer(), 0) << "skipped with its except-layer parent";
    EXPECT_EQ(other.Layer(), UI);
    EXPECT_EQ(underOther.Layer(), KEEP);

    // Without an except layer the walk enters kept too, which is how underKept finally changes.
    SceneObjectExtensions::SetLayerRecursively(root, LOOT);
    EXPECT_EQ(underKept.Layer(), LOOT);
    // The second argument is a bit mask: layer 3 is tested against 1u << 3, which is 8.
    EXPECT_TRUE(SceneObjectExtensions::CompareLayers(underOther, 1u << LOOT));
}

TEST_F(SceneObjectExtensionsTest, BelongsToItselfAndItsAncestorsOnly) {
    SceneObject& root = Make("root");
    SceneObject& child = Make("child", &root);
    SceneObject& stranger = Make("stranger");
    EXPECT_TRUE(SceneObjectExtensions::BelongsTo(child, child));
    EXPECT_TRUE(SceneObjectExtensions::BelongsTo(child, root));
    EXPECT_FALSE(SceneObjectExtensions::BelongsTo(root, child));
    EXPECT_FALSE(SceneObjectExtensions::BelongsTo(child, stranger));
    EXPECT_EQ(SceneObjectExtensions::GetParent(root), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChild(root, "child"), &child);
    EXPECT_EQ(SceneObjectExtensions::FindChild(root, "nobody"), nullptr);
}

}  // namespace
}  // namespace engine::test
