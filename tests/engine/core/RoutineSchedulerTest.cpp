/*
 * Covers how routines end other than by finishing: stopped through a handle, through their host or
 * the world, or by an exception. Test routines put a FrameGuard on their coroutine frame, so the
 * freed counter shows whether the frame was really destroyed, while handles report the state.
 * StartRoutine runs the first step itself, which is why step counts are one higher than the number
 * of frames run.
 */
#include "engine/core/RoutineScheduler.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "Journal.h"
#include "support/log/PlatformLog.h"

namespace engine::test {
namespace {

// Lives in a routine frame; tells when the frame is freed.
struct FrameGuard {
    // Refers to a counter outside the frame, which can still be read after the frame is gone.
    int& freed;
    ~FrameGuard() { ++freed; }
};

class RoutineSchedulerTest : public ::testing::Test, public WorldFixture {
protected:
    Routine Forever(int& steps) {
        FrameGuard guard{freed};
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    // The second increment is out of reach, as the inner routine does not return; outerSteps
    // therefore stays at 1.
    Routine AwaitsForever(int& outerSteps, int& innerSteps) {
        FrameGuard guard{freed};
        ++outerSteps;
        co_await Forever(innerSteps);
        ++outerSteps;
    }

    int freed = 0;
    // Can use world in its initialiser because the WorldFixture base is constructed before the
    // members.
    Plain& host = Make("host").AddComponent<Plain>();
};

TEST_F(RoutineSchedulerTest, StoppingARoutineStopsAndFreesTheRoutineItAwaits) {
    int outer = 0, inner = 0;
    const RoutineHandle handle = host.StartRoutine(AwaitsForever(outer, inner));
    Frames(2);
    // One step inside StartRoutine, which runs through to the inner routine, plus one for each of
    // two frames.
    ASSERT_EQ(inner, 3);

    handle.Stop();
    EXPECT_EQ(handle.State(), RoutineState::Stopped);
    // One guard in the outer frame and one in the inner.
    EXPECT_EQ(freed, 2);
    Frames(2);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 3);
}

TEST_F(RoutineSchedulerTest, StoppingARoutineStopsTheHandleItAwaits) {
    int steps = 0;
    const RoutineHandle awaited = host.StartRoutine(Forever(steps));
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine frame, so
    // the lambda is kept in a local that outlasts the resumes. This one has no guard: the single
    // freed frame below is the awaited one.
    auto waiter = [&]() -> Routine { co_await awaited; };
    const RoutineHandle outer = host.StartRoutine(waiter());
    outer.Stop();
    EXPECT_EQ(awaited.State(), RoutineState::Stopped);
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineSchedulerTest, StopAllStopsOnlyThatHostsRoutines) {
    Plain& other = Make("other").AddComponent<Plain>();
    int mine = 0, theirs = 0;
    const RoutineHandle a = host.StartRoutine(Forever(mine));
    const RoutineHandle b = host.StartRoutine(Forever(mine));
    const RoutineHandle c = other.StartRoutine(Forever(theirs));
    host.StopAllRoutines();
    EXPECT_EQ(a.State(), RoutineState::Stopped);
    EXPECT_EQ(b.State(), RoutineState::Stopped);
    EXPECT_EQ(c.State(), RoutineState::Running);
    EXPECT_EQ(world.Routines().RunningCount(), 1u);
}

TEST_F(RoutineSchedulerTest, HostDestructionStopsItsRoutinesAtTheEndOfTheFrame) {
    int steps = 0;
    const RoutineHandle handle = host.StartRoutine(Forever(steps));
    world.Destroy(host.GetSceneObject());
    EXPECT_TRUE(handle.IsRunning()) << "destruction waits for the end of the frame";
    Frames(1);
    // One step at the start and one in the frame at whose end the host is destroyed.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(handle.State(), RoutineState::Stopped);
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineSchedulerTest, RoutineThatStopsItselfRunsToItsNextAwaitAndIsFreedThere) {
    bool ranOn = false;
    auto body = [&]() -> Routine {
        FrameGuard guard{freed};
        co_await NextFrame();
        // The routine is on the stack here, so its frame cannot be freed yet. It carries on to the
        // next co_await, where it is dropped and not resumed.
        host.StopAllRoutines();
        ranOn = true;
        co_await NextFrame();
        ADD_FAILURE() << "resumed after stopping itself";
    };
    const RoutineHandle handle = host.StartRoutine(body());
    Frames(3);
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(handle.State(), RoutineState::Stopped);
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineSchedulerTest, RoutineThatDestroysItsOwnHostAtOnceIsSafe) {
    auto body = [&]() -> Routine {
        FrameGuard guard{freed};
        co_await NextFrame();
        // Frees the host while one of its routines is executing. The body must not use host after
        // this; it only reaches the next co_await, where the frame is freed.
        world.DestroyImmediate(host.GetSceneObject());
        co_await NextFrame();
    };
    const RoutineHandle handle = host.StartRoutine(body());
    Frames(2);
    EXPECT_EQ(handle.State(), RoutineState::Stopped);
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineSchedulerTest, EscapingExceptionFailsTheRoutineAndLeavesTheStep) {
    auto body = [&]() -> Routine {
        FrameGuard guard{freed};
        co_await NextFrame();
        throw std::runtime_error("broken step");
    };
    const RoutineHandle handle = host.StartRoutine(body());
    // The exception passes out through the world's Step. The frame after it runs normally, since
    // the failed routine is no longer scheduled.
    EXPECT_THROW(Frames(1), std::runtime_error);
    EXPECT_EQ(handle.State(), RoutineState::Failed);
    EXPECT_EQ(freed, 1);
    EXPECT_NO_THROW(Frames(1));
}

TEST_F(RoutineSchedulerTest, ExceptionInTheFirstStepComesOutOfStart) {
    auto body = []() -> Routine {
        throw std::runtime_error("broken start");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would come from
        // calling body() and StartRoutine would not be tested.
        co_return;
    };
    EXPECT_THROW(host.StartRoutine(body()), std::runtime_error);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, InactiveHostStartsNothing) {
    support::PlatformLog::Capture log;
    host.GetSceneObject().SetActive(false);
    int steps = 0;
    const RoutineHandle handle = host.StartRoutine(Forever(steps));
    EXPECT_FALSE(handle);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(freed, 0) << "the frame never ran, so its guard was never made";
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "object 'host' is inactive"));
}

TEST(RoutineHandle, OutlivesItsWorld) {
    // Lives outside the block so that its state can be read, and Stop called, after the world is
    // gone.
    RoutineHandle handle;
    int freed = 0;
    {
        World world;
        Plain& host = world.CreateObject("host").AddComponent<Plain>();
        auto body = [&freed]() -> Routine {
            FrameGuard guard{freed};
            for (;;) co_await NextFrame();
        };
        handle = host.StartRoutine(body());
    }
    EXPECT_EQ(handle.State(), RoutineState::Stopped);
    EXPECT_NO_THROW(handle.Stop());
    EXPECT_EQ(freed, 1);
}

}  // namespace
}  // namespace engine::test
