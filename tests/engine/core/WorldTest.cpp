/*
 * Checks the frame loop and the lifetime rules of a world. A frame runs input callbacks, component
 * updates, routines, tweens and late updates, then deferred destruction and the end-of-frame
 * callbacks; rendering joins in only when there is a window. Probes write their hooks to the
 * shared Journal, so tests clear it after setup and compare the order of its lines. Only one world
 * may exist at a time, so tests that build their own use plain TEST and not the fixture. Creating
 * and ending a world also resets process-wide state.
 */
#include "engine/core/World.h"

#include <limits>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/StaticState.h"
#include "support/log/Error.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"
#include "support/pool/TempBuffer.h"
#include "support/random/Random.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WorldTest : public ::testing::Test, public WorldFixture {};

// Each callback journals its stage name, so stage order can be compared with component hooks in
// one list.
void AddStageProbes(World& world) {
    world.AddStageCallback(FrameStage::Input, [](World&) { Journal::Add("Input"); });
    world.AddStageCallback(FrameStage::Tweens, [](World&) { Journal::Add("Tweens"); });
    world.AddStageCallback(FrameStage::Render, [](World&) { Journal::Add("Render"); });
    world.AddStageCallback(FrameStage::EndOfFrame, [](World&) { Journal::Add("EndOfFrame"); });
}

TEST_F(WorldTest, FrameRunsItsStepsInOrder) {
    AddStageProbes(world);
    SceneObject& object = Make("a");
    Probe& probe = object.AddComponent<Probe>();
    auto routine = []() -> Routine {
        co_await NextFrame();
        Journal::Add("Routine");
    };
    probe.StartRoutine(routine());
    // Destroying the object from its own update is deferred: its routine and AfterUpdate still run
    // in this frame, and Disable and Destroy come just before EndOfFrame.
    probe.onUpdate = [](Probe& self) { self.GetWorld().Destroy(self.GetSceneObject()); };
    Journal::lines.clear();
    Frames(1);
    // Render was registered but is missing here, because the fixture's world runs headless.
    EXPECT_THAT(Journal::lines, ElementsAre("Input", "a:FirstFrame", "a:Update", "Routine", "Tweens",
                                            "a:AfterUpdate", "a:Disable", "a:Destroy", "EndOfFrame"));
}

TEST(World, RenderStageRunsOnlyWithAWindow) {
    for (const bool headless : {true, false}) {
        World world(WorldOptions{.headless = headless});
        int renders = 0;
        world.AddStageCallback(FrameStage::Render, [&](World&) { ++renders; });
        world.Step(0.01f);
        EXPECT_EQ(renders, headless ? 0 : 1) << "headless " << headless;
    }
}

TEST_F(WorldTest, ObjectDestroyedInItsOwnUpdateLetsTheFrameFinish) {
    Probe& first = Make("first").AddComponent<Probe>();
    Probe& doomed = Make("doomed").AddComponent<Probe>();
    Make("last").AddComponent<Probe>();
    Ref<SceneObject> doomedRef = &doomed.GetSceneObject();
    Ref<Probe> doomedProbe = &doomed;
    doomed.onUpdate = [&](Probe& self) {
        world.Destroy(self.GetSceneObject());
        EXPECT_TRUE(doomedRef) << "Refs read set until the end of the frame";
        EXPECT_TRUE(self.IsPendingDestroy());
    };
    // The first probe updates before doomed asks for destruction, so its check sees a live object.
    first.onUpdate = [&](Probe&) { EXPECT_TRUE(doomedRef); };
    Frames(1);
    EXPECT_THAT(Journal::lines,
                ::testing::IsSupersetOf({"first:Update", "doomed:Update", "last:Update", "first:AfterUpdate",
                                         "doomed:AfterUpdate", "last:AfterUpdate"}));
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(doomedProbe);
    // Only first and last remain once the frame has finished.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(WorldTest, DestroyTakesTheSubtreeTheObjectHasAtTheEndOfTheFrame) {
    SceneObject& hookView = Make("HookView");
    SceneObject& caught = Make("caught", &hookView);
    SceneObject& riding = Make("riding", &hookView);
    Ref<SceneObject> caughtRef = &caught, ridingRef = &riding;
    world.Destroy(hookView);
    // The subtree is collected when the frame ends, not when Destroy is called, so an object
    // detached in between escapes.
    caught.GetTransform().SetParent(nullptr);
    Frames(1);
    EXPECT_TRUE(caughtRef) << "moved away before the end of the frame";
    EXPECT_FALSE(ridingRef);
}

TEST_F(WorldTest, ImmediateDestructionDuringUpdatesSkipsTheDestroyed) {
    Probe& killer = Make("killer").AddComponent<Probe>();
    SceneObject& victim = Make("victim");
    victim.AddComponent<Probe>();
    // One full frame gets the first-frame hooks out of the way, so the journal below holds only
    // the frame with the kill.
    Frames(1);
    killer.onUpdate = [&](Probe&) { world.DestroyImmediate(victim); };
    Journal::lines.clear();
    Frames(1);
    // The victim is gone before its turn, so it has no Update line, and its Disable and Destroy
    // run inside the killer's update.
    EXPECT_THAT(Journal::lines,
                ElementsAre("killer:Update", "victim:Disable", "victim:Destroy", "killer:AfterUpdate"));
}

TEST_F(WorldTest, TransformCannotBeDestroyedAlone) {
    support::PlatformLog::Capture log;
    SceneObject& object = Make("a");
    // The request is refused with an error, so the object is still there after the frame.
    world.Destroy(object.GetTransform());
    Frames(1);
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Cannot destroy the Transform of 'a'"));
}

// Reads its whole subtree when created: the batch must have built it by then.
class CountsChildrenWhenCreated : public Component {
protected:
    void OnCreate() override {
        Journal::Add(GetSceneObject().Name() + " sees " + std::to_string(GetTransform().ChildCount()));
    }
};

TEST_F(WorldTest, CreationBatchHoldsHooksUntilTheTreeIsBuilt) {
    {
        // Hooks are held back while the batch lives and run when it leaves this scope, parents
        // before children.
        World::CreationBatch batch(world);
        SceneObject& root = Make("root");
        root.AddComponent<CountsChildrenWhenCreated>();
        SceneObject& child = Make("child", &root);
        child.AddComponent<CountsChildrenWhenCreated>();
        Make("grandchild", &child).AddComponent<CountsChildrenWhenCreated>();
        EXPECT_THAT(Journal::lines, IsEmpty());
    }
    // Without the batch, root's hook would run as its component is added, before child exists, and
    // would report 0 children.
    EXPECT_THAT(Journal::lines, ElementsAre("root sees 1", "child sees 1", "grandchild sees 0"));
}

TEST_F(WorldTest, FindFirstSkipsInactiveAndDoomedObjects) {
    SceneObject& inactive = Make("inactive");
    inactive.AddComponent<Plain>();
    inactive.SetActive(false);
    SceneObject& doomed = Make("doomed");
    doomed.AddComponent<Plain>();
    // No frame is stepped, so doomed still exists; the search must skip it because it is marked
    // for destruction.
    world.Destroy(doomed);
    SceneObject& wanted = Make("wanted");
    Plain& found = wanted.AddComponent<Plain>();
    // A later match shows that the search answers the first suitable object in creation order.
    Make("later").AddComponent<Plain>();
    EXPECT_EQ(world.FindFirst<Plain>(), &found);
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr);
}

TEST_F(WorldTest, StageCallbacksAddedOrRemovedWhileTheirStageRunsWaitAFrame) {
    int added = 0, removed = 0;
    // Declared ahead of the first callback, which captures it by reference; the token is filled in
    // below, before any frame runs.
    std::uint64_t removable = 0;
    world.AddStageCallback(FrameStage::Input, [&](World& w) {
        // Limits the change to frame 1, since this callback runs again in frame 2 and would add
        // another one.
        if (w.GetTime().FrameCount() == 1) {
            w.AddStageCallback(FrameStage::Input, [&](World&) { ++added; });
            w.RemoveStageCallback(removable);
        }
    });
    removable = world.AddStageCallback(FrameStage::Input, [&](World&) { ++removed; });
    Frames(1);
    EXPECT_EQ(added, 0);
    // Removal takes effect at once, even for a callback due later in the same stage, whereas the
    // added one first runs in the next frame.
    EXPECT_EQ(removed, 0);
    Frames(1);
    EXPECT_EQ(added, 1);
}

TEST(World, EndingRunsExitHooksChildrenFirst) {
    {
        // The inner scope ends the world, so its exit hooks have run by the time the journal is
        // compared.
        World world;
        SceneObject& root = world.CreateObject("root");
        root.AddComponent<Probe>();
        world.CreateObject("child", &root.GetTransform()).AddComponent<Probe>();
        Journal::lines.clear();
    }
    // All Disable hooks run before the first Destroy hook, and each round visits the child before
    // the root.
    EXPECT_THAT(Journal::lines,
                ElementsAre("child:Disable", "root:Disable", "child:Destroy", "root:Destroy"));
}

// Raises from the destroy hook, to check that clean-up survives a failing component.
class RaisesWhenDestroyed : public Component {
protected:
    void OnDestroy() override { throw std::runtime_error("destroy hook failed"); }
};

TEST_F(WorldTest, DestroyHookThatRaisesStillFreesItsObjectAndLeavesTheRestForLater) {
    SceneObject& failing = Make("failing");
    failing.AddComponent<RaisesWhenDestroyed>();
    SceneObject& next = Make("next");
    const Ref<SceneObject> failingRef = &failing, nextRef = &next;
    world.Destroy(failing);
    world.Destroy(next);
    // The error leaves the frame at the first object, which is freed all the same. The second
    // stays queued, and the next frame frees it.
    EXPECT_THROW(Frames(1), std::runtime_error);
    EXPECT_FALSE(failingRef);
    EXPECT_TRUE(nextRef);
    Frames(1);
    EXPECT_FALSE(nextRef);
}

TEST_F(WorldTest, StepRefusesReentryAndBadFrameTimes) {
    support::PlatformLog::Capture log;
    Probe& probe = Make("a").AddComponent<Probe>();
    // Steps the world from inside a step; the nested call raises, and the error passes out through
    // the outer frame.
    probe.onUpdate = [&](Probe&) { world.Step(0.1f); };
    EXPECT_THROW(Frames(1), support::VerificationError);
    probe.onUpdate = nullptr;

    const double before = world.GetTime().UnscaledTime();
    world.Step(-1.0f);
    world.Step(std::numeric_limits<float>::quiet_NaN());
    // A refused frame time is logged and leaves the clock untouched; unlike reentry, it does not
    // raise.
    EXPECT_EQ(world.GetTime().UnscaledTime(), before);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "Frame time -1 refused"));
}

TEST(World, OnlyOneExistsAtATime) {
    World first;
    EXPECT_EQ(&World::Current(), &first);
    // The failed construction does not replace the first world, which stays current until its
    // scope ends.
    EXPECT_THROW(World second, support::VerificationError);
}

TEST(World, CurrentRaisesWithoutAWorld) {
    EXPECT_THROW(World::Current(), support::VerificationError);
}

TEST(World, CreatingAWorldResetsStaticState) {
    int resets = 0;
    const std::uint64_t token = StaticState::Register([&] { ++resets; });
    support::Log::Info("left over from an earlier run");
    // Leaves the generator on another seed, so the draw below can match only if the world applied
    // its own seed 7.
    support::Random::Seed(99);
    {
        World world(WorldOptions{.seed = 7});
        EXPECT_EQ(resets, 1);
        EXPECT_TRUE(support::Log::GetHistory().empty());
        const std::uint32_t drawn = support::Random::NextUInt();
        // Seeding again with 7 restarts the sequence, so this draw must equal the first one made
        // after the world was created.
        support::Random::Seed(7);
        EXPECT_EQ(drawn, support::Random::NextUInt());
    }
    EXPECT_EQ(resets, 2) << "reset again when the world ends";
    // The callback captures a local by reference, so it must be removed before this function
    // returns.
    StaticState::Unregister(token);
}

TEST(World, CreatingAWorldResetsTheSupportPools) {
    // Grows the buffer and its statistic beforehand, so that the zero read inside the scope proves
    // a reset.
    support::TempBuffer::Get(4096);
    {
        World world;
        EXPECT_EQ(support::TempBuffer::stats_max_buf, 0u);
        EXPECT_EQ(support::TempBuffer::Get().size(), support::TempBuffer::INITIAL_SIZE);
        // Raises the statistic again, otherwise the check after the scope would pass without a
        // reset at the end.
        support::TempBuffer::Get(2048);
    }
    EXPECT_EQ(support::TempBuffer::stats_max_buf, 0u) << "reset again when the world ends";
}

}  // namespace
}  // namespace engine::test
