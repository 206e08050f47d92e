/*
 * Pins down when component hooks run and in what order, as objects are created, switched on and
 * off, stepped and destroyed. Probe components write lines such as "a:Update" to the shared
 * Journal, and the tests compare the whole list, so an extra or repeated hook fails as surely as a
 * missing one. Many tests clear the journal after their setup so that only the step of interest is
 * compared. Other tests cover routines, changes made from inside a hook, and construction outside
 * AddComponent.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"
#include "support/log/Error.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentTest : public ::testing::Test, public WorldFixture {};

TEST_F(ComponentTest, HooksRunInLifecycleOrder) {
    SceneObject& object = Make("a");
    object.AddComponent<Probe>();
    // No frame has run yet: on an active object both hooks run inside AddComponent.
    EXPECT_THAT(Journal::lines, ElementsAre("a:Create", "a:Enable"));

    Journal::lines.clear();
    Frames(2);
    EXPECT_THAT(Journal::lines,
                ElementsAre("a:FirstFrame", "a:Update", "a:AfterUpdate", "a:Update", "a:AfterUpdate"));

    Journal::lines.clear();
    // Destroy only marks the object. It still gets the coming frame's updates, and is disabled and
    // destroyed after them.
    world.Destroy(object);
    Frames(1);
    EXPECT_THAT(Journal::lines, ElementsAre("a:Update", "a:AfterUpdate", "a:Disable", "a:Destroy"));
}

TEST_F(ComponentTest, EnterHooksRunParentFirstAndExitHooksChildrenFirst) {
    SceneObject& root = Make("root");
    root.SetActive(false);
    SceneObject& child = Make("child", &root);
    // Components are added from the bottom up, so the expected parent-first order can only come
    // from the tree and not from the order of adding.
    Make("grandchild", &child).AddComponent<Probe>();
    child.AddComponent<Probe>();
    root.AddComponent<Probe>();
    EXPECT_THAT(Journal::lines, IsEmpty()) << "nothing is created on an inactive tree";

    root.SetActive(true);
    EXPECT_THAT(Journal::lines, ElementsAre("root:Create", "root:Enable", "child:Create", "child:Enable",
                                            "grandchild:Create", "grandchild:Enable"));

    Journal::lines.clear();
    // No frame has run so far, so the first-frame hooks are still owed after the next activation,
    // while Create is not repeated.
    root.SetActive(false);
    EXPECT_THAT(Journal::lines, ElementsAre("grandchild:Disable", "child:Disable", "root:Disable"));

    Journal::lines.clear();
    root.SetActive(true);
    world.Destroy(root);
    Frames(1);
    EXPECT_THAT(Journal::lines,
                ElementsAre("root:Enable", "child:Enable", "grandchild:Enable",
                            // first frame of all three, then their updates
                            "root:FirstFrame", "child:FirstFrame", "grandchild:FirstFrame", "root:Update",
                            "child:Update", "grandchild:Update", "root:AfterUpdate", "child:AfterUpdate",
                            "grandchild:AfterUpdate", "grandchild:Disable", "child:Disable", "root:Disable",
                            "grandchild:Destroy", "child:Destroy", "root:Destroy"));
}

// A hook that tears down part of the tree being walked must not crash the walk or repeat hooks.
class DestroysChildWhenDisabled : public Component {
protected:
    // Exit hooks run children first, so the child is already disabled here and only its Destroy is
    // left. DestroyImmediate runs that at once, in the middle of the walk over the parent's tree.
    void OnDisable() override {
        Journal::Add("parent:Disable");
        GetWorld().DestroyImmediate(GetTransform().GetChild(0).GetSceneObject());
    }
};

TEST_F(ComponentTest, HookThatDestroysPartOfTheWalkedTreeIsSafe) {
    SceneObject& root = Make("root");
    SceneObject& child = Make("child", &root);
    child.AddComponent<Probe>();
    root.AddComponent<DestroysChildWhenDisabled>();
    Journal::lines.clear();

    root.SetActive(false);
    EXPECT_THAT(Journal::lines, ElementsAre("child:Disable", "parent:Disable", "child:Destroy"));
    EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
}

TEST_F(ComponentTest, DeactivatingStopsUpdatesAndRoutines) {
    SceneObject& object = Make("a");
    Probe& probe = object.AddComponent<Probe>();
    int steps = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable. Calling a temporary would leave the routine with a dangling capture once it
    // resumes.
    auto counter = [&steps]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    const RoutineHandle routine = probe.StartRoutine(counter());
    Frames(1);
    // The routine runs up to its first wait as soon as it is started, and the frame resumes it
    // once: 1 + 1 = 2.
    ASSERT_EQ(steps, 2);

    object.SetActive(false);
    EXPECT_EQ(routine.State(), RoutineState::Stopped);
    Journal::lines.clear();
    Frames(3);
    EXPECT_THAT(Journal::lines, IsEmpty());

    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(steps, 2) << "a stopped routine does not come back with its object";
    // There is no second FirstFrame: that hook runs once in a component's life, not once per
    // activation.
    EXPECT_THAT(Journal::lines, ElementsAre("a:Enable", "a:Update", "a:AfterUpdate"));
}

TEST_F(ComponentTest, DisablingStopsUpdatesButKeepsRoutines) {
    Probe& probe = Make("a").AddComponent<Probe>();
    int steps = 0;
    auto counter = [&steps]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    probe.StartRoutine(counter());
    Frames(1);
    Journal::lines.clear();

    probe.SetEnabled(false);
    Frames(2);
    EXPECT_THAT(Journal::lines, ElementsAre("a:Disable"));
    // Once at the start, once in the enabled frame and twice while disabled. Only deactivating the
    // object stops routines.
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(probe.IsActiveAndEnabled());
}

TEST_F(ComponentTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Probe& spawner = Make("spawner").AddComponent<Probe>();
    spawner.onUpdate = [](Probe& self) {
        // Limits the spawning to the first frame, so the second one shows a single newcomer.
        if (self.GetWorld().GetTime().FrameCount() == 1)
            self.GetWorld().CreateObject("late").AddComponent<Probe>();
    };
    Frames(1);
    Journal::lines.clear();
    Frames(1);
    // The newcomer's first-frame hook comes before all updates of the second frame, even that of
    // the older spawner.
    EXPECT_THAT(Journal::lines, ElementsAre("late:FirstFrame", "spawner:Update", "late:Update",
                                            "spawner:AfterUpdate", "late:AfterUpdate"));
}

TEST_F(ComponentTest, ComponentAddedDuringFirstFrameStepStartsInTheSameFrame) {
    Probe& spawner = Make("spawner").AddComponent<Probe>();
    // Unlike a component added during Update, this one still joins the running first-frame step,
    // so it is updated in the same frame.
    spawner.onFirstFrame = [](Probe& self) { self.GetWorld().CreateObject("early").AddComponent<Probe>(); };
    Journal::lines.clear();
    Frames(1);
    EXPECT_THAT(Journal::lines,
                ElementsAre("spawner:FirstFrame", "early:Create", "early:Enable", "early:FirstFrame",
                            "spawner:Update", "early:Update", "spawner:AfterUpdate", "early:AfterUpdate"));
}

TEST_F(ComponentTest, DestroyedHookRunsOnceAndOnlyAfterCreation) {
    SceneObject& object = Make("a");
    Probe& probe = object.AddComponent<Probe>();
    // Requested twice to show that a pending component is not queued again. It stays valid until
    // the frame ends, so it can still be queried below.
    world.Destroy(probe);
    world.Destroy(probe);
    EXPECT_TRUE(probe.IsPendingDestroy());
    Frames(1);
    EXPECT_EQ(std::count(Journal::lines.begin(), Journal::lines.end(), "a:Destroy"), 1);
    // Destroying a component leaves its object alive.
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);

    SceneObject& sleeping = Make("sleeping");
    // Deactivated before the component is added, so Create never runs and there is nothing for
    // Destroy to undo.
    sleeping.SetActive(false);
    sleeping.AddComponent<Probe>();
    Journal::lines.clear();
    world.Destroy(sleeping);
    Frames(1);
    EXPECT_THAT(Journal::lines, IsEmpty()) << "a component never created is not destroyed either";
}

TEST_F(ComponentTest, ConstructingOutsideAddComponentRaises) {
    // A component built directly has no object to belong to, so its constructor must throw instead
    // of leaving it unattached.
    EXPECT_THROW(Plain{}, support::VerificationError);
}

}  // namespace
}  // namespace engine::test
