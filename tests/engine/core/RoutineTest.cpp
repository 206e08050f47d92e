/*
 * Pins down when a routine resumes, by noting the frame count at the moment it does. The host
 * starts routines before any frame has run, so frame 0 means inside StartRoutine and the first
 * Frames call begins with frame 1. Waits resume in the routine step, between Update and
 * AfterUpdate. A routine that awaits another pays an extra frame when the inner one ends normally,
 * but gets its exception at once.
 */
#include "engine/core/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class RoutineTest : public ::testing::Test, public WorldFixture {
protected:
    std::uint64_t Frame() const { return world.GetTime().FrameCount(); }
    Plain& host = Make("host").AddComponent<Plain>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    bool started = false;
    auto body = [&]() -> Routine {
        started = true;
        co_await NextFrame();
    };
    const RoutineHandle handle = host.StartRoutine(body());
    EXPECT_TRUE(started);
    EXPECT_EQ(handle.State(), RoutineState::Running);
    Frames(1);
    EXPECT_EQ(handle.State(), RoutineState::Succeeded);
}

TEST_F(RoutineTest, NextFrameResumesAfterTheFramesUpdates) {
    Probe& probe = Make("probe").AddComponent<Probe>();
    auto body = [&]() -> Routine {
        co_await NextFrame();
        Journal::Add("routine");
    };
    probe.StartRoutine(body());
    // Drops the Create and Enable lines logged while the probe was added.
    Journal::lines.clear();
    Frames(1);
    EXPECT_THAT(Journal::lines,
                ElementsAre("probe:FirstFrame", "probe:Update", "routine", "probe:AfterUpdate"));
}

TEST_F(RoutineTest, WaitBegunDuringAFramesUpdateEndsInALaterFrame) {
    Probe& probe = Make("probe").AddComponent<Probe>();
    std::uint64_t startedIn = 0, resumedIn = 0;
    auto body = [&]() -> Routine {
        startedIn = Frame();
        co_await NextFrame();
        resumedIn = Frame();
    };
    probe.onUpdate = [&](Probe& self) {
        // Starts the routine from Update in frame 1, ahead of that frame's routine step. That step
        // must pass it over, so it resumes in frame 2.
        if (Frame() == 1) self.StartRoutine(body());
    };
    Frames(3);
    EXPECT_EQ(startedIn, 1u);
    EXPECT_EQ(resumedIn, 2u);
}

Routine ThreeFrameWaits() {
    for (int i = 0; i < 3; ++i) co_await NextFrame();
}

TEST_F(RoutineTest, OuterResumesInTheFrameAfterTheAwaitedRoutineEnds) {
    std::uint64_t resumedIn = 0;
    auto outer = [&]() -> Routine {
        co_await ThreeFrameWaits();
        resumedIn = Frame();
    };
    host.StartRoutine(outer());
    Frames(5);
    // The inner waits end in frames 1, 2 and 3; the inner routine finishes in 3 and the outer goes
    // on in 4.
    EXPECT_EQ(resumedIn, 4u);
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceStillCostsAFrame) {
    auto nothing = []() -> Routine { co_return; };
    std::uint64_t resumedIn = 0;
    auto outer = [&]() -> Routine {
        co_await nothing();
        resumedIn = Frame();
    };
    host.StartRoutine(outer());
    EXPECT_EQ(resumedIn, 0u);
    Frames(2);
    // The inner routine is already over in frame 0, inside StartRoutine, yet the outer one waits
    // for the next routine step.
    EXPECT_EQ(resumedIn, 1u);
}

struct SecondsCase {
    float seconds;
    std::uint64_t frame;
};

class WaitSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsTest, ResumesOnceScaledTimeHasPassed) {
    std::uint64_t resumedIn = 0;
    auto body = [&]() -> Routine {
        co_await WaitSeconds(GetParam().seconds);
        resumedIn = Frame();
    };
    host.StartRoutine(body());
    // Enough for the longest case, which ends in frame 150.
    Frames(200);
    EXPECT_EQ(resumedIn, GetParam().frame);
}

// Frames last 1/60 s; a wait never ends in the frame it began.
INSTANTIATE_TEST_SUITE_P(Boundaries, WaitSecondsTest,
                         ::testing::Values(SecondsCase{-1.0f, 1}, SecondsCase{0.0f, 1},
                                           SecondsCase{1.0f / 60, 1}, SecondsCase{0.02f, 2},
                                           SecondsCase{0.5f, 30}, SecondsCase{1.0f, 60},
                                           SecondsCase{2.5f, 150}));

TEST_F(RoutineTest, WaitNeverEndsWhileTimeScaleIsZero) {
    bool resumed = false;
    auto body = [&]() -> Routine {
        co_await WaitSeconds(1.0f);
        resumed = true;
    };
    world.GetTime().SetTimeScale(0);
    host.StartRoutine(body());
    Frames(600);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(world.GetTime().GameTime(), 0.0);

    world.GetTime().SetTimeScale(2);
    // At scale 2 a frame adds 2/60 s, so the 1 s wait needs 30 frames; 29 reach only about 0.97 s.
    // The 600 frames at scale 0 contributed nothing.
    Frames(29);
    EXPECT_FALSE(resumed);
    Frames(1);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, WaitUntilTestsFromTheNextFrameOn) {
    int tests = 0;
    bool open = true;
    std::uint64_t resumedIn = 0;
    auto body = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++tests;
            return open && Frame() >= 3;
        });
        resumedIn = Frame();
    };
    host.StartRoutine(body());
    EXPECT_EQ(tests, 0);
    Frames(5);
    EXPECT_EQ(resumedIn, 3u);
    // Called once each in frames 1, 2 and 3, and not during the start. After it returns true it is
    // not asked again.
    EXPECT_EQ(tests, 3);
}

TEST_F(RoutineTest, AwaitingAHandleResumesInTheFrameAfterItEnds) {
    // Already started, unlike a Routine awaited directly, but the timing is the same: it ends in
    // frame 3 and the waiter resumes in 4.
    const RoutineHandle inner = host.StartRoutine(ThreeFrameWaits());
    std::uint64_t resumedIn = 0;
    auto outer = [&]() -> Routine {
        co_await inner;
        resumedIn = Frame();
    };
    host.StartRoutine(outer());
    Frames(5);
    EXPECT_EQ(inner.State(), RoutineState::Succeeded);
    EXPECT_EQ(resumedIn, 4u);
}

TEST_F(RoutineTest, ExceptionFromAnInnerRoutineReachesTheAwaitingRoutine) {
    auto failing = []() -> Routine {
        throw std::runtime_error("inner failed");
        // Unreachable, but needed to make the lambda a coroutine, so that the exception travels
        // through co_await and not out of the call.
        co_return;
    };
    std::string caught;
    auto outer = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
    };
    const RoutineHandle handle = host.StartRoutine(outer());
    // No frame has run: the exception was caught while StartRoutine was still executing. Since the
    // outer routine handled it, that one ends as Succeeded.
    EXPECT_EQ(caught, "inner failed");
    EXPECT_EQ(handle.State(), RoutineState::Succeeded);
}

TEST_F(RoutineTest, LaterExceptionFromAnInnerRoutineReachesTheAwaitingRoutineAtOnce) {
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("late failure");
    };
    std::string caught;
    std::uint64_t caughtIn = 0;
    auto outer = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& error) {
            caught = error.what();
            caughtIn = Frame();
        }
    };
    const RoutineHandle handle = host.StartRoutine(outer());
    Frames(2);
    EXPECT_EQ(caught, "late failure");
    // Thrown and caught in frame 1. A normal end there would have resumed the outer routine in
    // frame 2.
    EXPECT_EQ(caughtIn, 1u);
    EXPECT_EQ(handle.State(), RoutineState::Succeeded);
}

TEST_F(RoutineTest, UnstartedRoutineIsFreedWithoutRunning) {
    bool ran = false;
    {
        auto body = [&]() -> Routine {
            ran = true;
            co_return;
        };
        // Calling the lambda only creates the routine; the body waits for a start that does not
        // come, and the frame goes with this object.
        Routine dropped = body();
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine::test
