/*
 * Checks when a routine waiting on a signal resumes: in a routine step after the firing, not
 * inside Fire itself.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include "Journal.h"

namespace engine::test {
namespace {

class SignalTest : public ::testing::Test, public WorldFixture {};

TEST_F(SignalTest, RoutineResumesInTheFirstRoutineStepAfterTheSignalFires) {
    Plain& host = Make("host").AddComponent<Plain>();
    const Signal done;
    std::uint64_t resumedIn = 0;
    // The coroutine reads its captures through the closure object, so the lambda is kept in a
    // named local that outlives the routine.
    auto body = [&]() -> Routine {
        co_await done;
        resumedIn = world.GetTime().FrameCount();
    };
    host.StartRoutine(body());
    // Fired by the tween stage of frame 3, which comes after that frame's routine step.
    world.AddStageCallback(FrameStage::Tweens, [&](World& w) {
        if (w.GetTime().FrameCount() == 3) done.Fire();
    });
    Frames(5);
    EXPECT_TRUE(done.Fired());
    EXPECT_EQ(resumedIn, 4u);
}

TEST_F(SignalTest, AwaitingAFiredSignalStillWaitsAFrame) {
    Plain& host = Make("host").AddComponent<Plain>();
    const Signal done;
    done.Fire();
    bool resumed = false;
    auto body = [&]() -> Routine {
        co_await done;
        resumed = true;
    };
    host.StartRoutine(body());
    // Starting the routine runs it to the await, and a signal that has already fired does not let
    // it pass straight through.
    EXPECT_FALSE(resumed);
    Frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace engine::test
