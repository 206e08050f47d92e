/*
 * Drives tweens through a small world in fixed time steps and checks the values they write, the
 * callbacks they run and what their handles report afterwards. Tests create a tween, step the
 * world and then look, since a tween moves its target during a step; Complete is the exception and
 * writes the end value at once. The quarter-second step is exact in binary, so four of them add up
 * to precisely one second and end values can be compared with plain equality. The last test
 * manages its own worlds instead of using the fixture, because it is about what passes from one
 * world to the next.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/ExpectNear.h"
#include "engine/core/Journal.h"
#include "engine/core/Rotation.h"
#include "engine/tween/TweenEngine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, MoveEasesOutQuadAndLandsExactlyOnItsEnd) {
    Transform& box = Make("box");
    int completions = 0;
    // No ease is set here, so the value expected after the first frame also pins OutQuad as the
    // default.
    const Tween tween = TweenMove(box, {4, 0, -8}, 1).OnComplete([&] { ++completions; });
    Frames(1);
    // OutQuad at a quarter of the way: 1 - 0.75^2.
    ExpectNear(box.Position(), glm::vec3(4, 0, -8) * 0.4375f);
    Frames(3);
    EXPECT_EQ(box.Position(), glm::vec3(4, 0, -8));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    // Frames past the end show that completion is reported once, not again on later updates.
    Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValueIsTakenWhenItFirstRuns) {
    Transform& box = Make("box");
    TweenLocalMove(box, {2, 0, 0}, 1).SetEase(Ease::Linear);
    // Moved after the tween was made but before its first frame. Halfway from 1 to 2 is 1.5; a
    // start value taken at creation would give 1 instead.
    box.SetLocalPosition({1, 0, 0});
    Frames(2);
    ExpectNear(box.LocalPosition(), {1.5f, 0, 0});
}

TEST_F(TweenTest, FrameLongerThanTheTweenGivesItsFinalValue) {
    // The bounce's own value at 1 is not exactly 1; the end state still is.
    Transform& box = Make("box", {0.1f, 0.2f, 0.3f});
    TweenMove(box, {1.7f, -3.3f, 9.1f}, 0.3f).SetEase(Ease::EaseOutBounce);
    // One step of 5 s passes the 0.3 s end in a single update, so no intermediate value is ever
    // written.
    world.Step(5);
    EXPECT_EQ(box.Position(), glm::vec3(1.7f, -3.3f, 9.1f));
}

TEST_F(TweenTest, TimeScaleZeroHoldsEverything) {
    Transform& box = Make("box");
    int updates = 0;
    TweenMove(box, {1, 0, 0}, 1).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Frames(1);
    world.GetTime().SetTimeScale(0);
    // With the scale at 0 the tween is not even updated: the count stays at 1 instead of growing
    // with repeated writes of the same value.
    Frames(8);
    ExpectNear(box.Position(), {0.25f, 0, 0});
    EXPECT_EQ(updates, 1);
    world.GetTime().SetTimeScale(2);
    // At scale 2 each frame is worth half a second: 0.25 + 0.5 + 0.5 = 1.25 s, past the end, and
    // the position still stops at exactly 1.
    Frames(2);
    EXPECT_EQ(box.Position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, LocalRotateBeyond360TurnsWholeTurnsAndLoops) {
    Transform& hook = Make("hook");
    TweenLocalRotate(hook, {0, 0, 360}, 1, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::ENDLESS);
    // Half of 360 degrees about z leaves forward alone and flips right to -x. A shortest-way
    // rotation would not move at all, since 360 and 0 are the same orientation.
    Frames(2);
    ExpectNear(hook.Forward(), {0, 0, 1});
    ExpectNear(hook.Right(), {-1, 0, 0});
    Frames(3);  // 1.25 s: a quarter into the second turn
    ExpectNear(hook.LocalEulerAngles(), {0, 0, 90});
}

TEST_F(TweenTest, LocalRotateFastTakesTheShorterWayToExactlyTheTarget) {
    Transform& head = Make("head");
    // From 350 to 10 the short way is 20 degrees through 0, so the midpoint faces +z; the long way
    // round would face -z there.
    head.SetLocalEulerAngles({0, 350, 0});
    TweenLocalRotate(head, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(head.Forward(), {0, 0, 1});
    Frames(2);
    EXPECT_EQ(head.LocalRotation(), EulerToRotation({0, 10, 0}));
}

TEST_F(TweenTest, PunchSwingsOutAndComesBackExactlyToItsStart) {
    struct Case {
        float elasticity;
        bool snapping;
    };
    for (const Case c : {Case{1, false}, Case{0, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.elasticity);
        Transform& bar = Make("bar", {3.25f, 1, 0});
        const glm::vec3 punch{-40, 0, 0};
        TweenPunchLocalPosition(bar, punch, 0.3f, 10, c.elasticity, c.snapping).SetEase(Ease::Linear);
        float farthestOut = 0, farthestBack = 0;
        // 17 frames of 1/60 s make about 0.283 s, just short of the 0.3 s duration, so each sample
        // is taken while the punch still runs.
        for (int frame = 0; frame < 17; ++frame) {
            world.Step(1.0f / 60.0f);
            // Signed distance from the start along the punch: positive on the way out, negative
            // once the bar swings past its start to the other side.
            const float along = glm::dot(bar.LocalPosition() - glm::vec3(3.25f, 1, 0), glm::normalize(punch));
            farthestOut = std::max(farthestOut, along);
            farthestBack = std::min(farthestBack, along);
            if (c.snapping) {
                EXPECT_EQ(bar.LocalPosition().x, std::round(bar.LocalPosition().x));
            }
        }
        // The bar must get more than halfway along the 40-unit punch. With elasticity 0 it never
        // crosses its start; the other two cases must swing back by more than 5.
        EXPECT_GT(farthestOut, 20);
        if (c.elasticity == 0) {
            EXPECT_EQ(farthestBack, 0);
        } else {
            EXPECT_LT(farthestBack, -5);
        }
        // This step carries the tween over its end. The snapped case returns to 3.25 as well, so
        // rounding applies during the swing but not to the final value.
        world.Step(0.1f);
        EXPECT_EQ(bar.LocalPosition(), glm::vec3(3.25f, 1, 0));
    }
}

TEST_F(TweenTest, TweenWhoseTargetDiesKillsItself) {
    Transform& box = Make("box");
    int completions = 0;
    const Tween tween = TweenMove(box, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
    Frames(1);
    // Freed at the end of the next frame; the update after that finds it gone.
    world.Destroy(box.GetSceneObject());
    Frames(2);
    EXPECT_FALSE(tween.IsActive());
    Frames(4);
    // Losing the target ends the tween without counting as completion, and the engine's own list
    // is empty too, not just the handle inactive.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenEngine::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueTweenStopsTouchingAFreedLink) {
    Plain& image = world.CreateObject("image").AddComponent<Plain>();
    float fill = 0.8f;
    int writes = 0;
    const Tween tween = TweenValue<float>(
        image, [&] { return fill; },
        [&](const float& value) {
            fill = value;
            ++writes;
        },
        0.2f, 1);
    Frames(1);
    EXPECT_EQ(writes, 1);
    // Takes effect at once, unlike Destroy. The callbacks touch only locals, so a stray write
    // would do no visible harm; the write counter is what reveals it.
    world.DestroyImmediate(image);
    Frames(3);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ColourTweenBlendsEveryChannel) {
    Color colour{1, 0, 0, 1};
    Plain& image = world.CreateObject("image").AddComponent<Plain>();
    TweenValue<Color>(
        image, [&] { return colour; }, [&](const Color& value) { colour = value; }, Color{1, 1, 1, 0}, 0.5f)
        .SetEase(Ease::Linear);
    // One frame is half of the 0.5 s duration: green climbs from 0 to 0.5 while alpha falls from 1
    // to 0.5.
    Frames(1);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    Frames(1);
    EXPECT_EQ(colour, (Color{1, 1, 1, 0}));
}

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    Transform& killed = Make("killed");
    Transform& completed = Make("completed");
    const Tween kill =
        TweenMove(killed, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("kill:complete"));
    const Tween complete =
        TweenMove(completed, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("complete:complete"));
    Frames(1);
    // The handles are const, so temporary copies are used; a copy controls the same tween as the
    // handle it came from.
    Tween(kill).Kill();
    Tween(complete).Complete();
    ExpectNear(killed.Position(), {0.25f, 0, 0});
    EXPECT_EQ(completed.Position(), glm::vec3(1, 0, 0));
    EXPECT_THAT(journal, ElementsAre("complete:complete"));
    // Either again, on the ended handles, changes nothing.
    Tween(kill).Complete();
    Tween(complete).Kill();
    Frames(4);
    ExpectNear(killed.Position(), {0.25f, 0, 0});
    EXPECT_THAT(journal, ElementsAre("complete:complete"));
    // Using a handle whose tween has ended is an accepted no-op, so it must not log anything
    // either.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenTest, CompleteOfAnEndlessLoopEndsItsCurrentLoop) {
    Transform& box = Make("box");
    Tween tween = TweenLocalMove(box, {0, 2, 0}, 1).SetLoops(Tween::ENDLESS).OnComplete(Note("complete"));
    // 1.5 s is the middle of the second loop. Completing there jumps to that loop's end value and
    // runs OnComplete, which an endless tween would not reach by itself.
    Frames(6);
    tween.Complete();
    EXPECT_EQ(box.LocalPosition(), glm::vec3(0, 2, 0));
    EXPECT_THAT(journal, ElementsAre("complete"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartFromTheStartValue) {
    Transform& box = Make("box");
    std::vector<float> seen;
    TweenLocalMove(box, {1, 0, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnUpdate([&] { seen.push_back(box.LocalPosition().x); })
        .OnComplete(Note("complete"));
    Frames(7);
    // A frame that lands on a loop boundary already shows the next loop's start, hence 0 at 0.5 s
    // and 1.0 s. Only the last boundary, at 1.5 s, shows the end value, and the seventh frame adds
    // no entry.
    EXPECT_THAT(seen, ElementsAre(0.5f, 0, 0.5f, 0, 0.5f, 1));
    EXPECT_THAT(journal, ElementsAre("complete"));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumesAtTheNextUpdate) {
    Transform& box = Make("box");
    Tween tween = TweenMove(box, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Paused time is not caught up: one frame after Play the box is at 0.5, not at the 1 it would
    // reach if these three frames counted.
    Frames(3);
    ExpectNear(box.Position(), {0.25f, 0, 0});
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1);
    ExpectNear(box.Position(), {0.5f, 0, 0});
}

TEST_F(TweenTest, BadSettingsAreRefusedAndEmptyHandlesAreHarmless) {
    Transform& box = Make("box");
    // After the refusal the tween behaves as if it had no length, so the first frame puts the box
    // on its end value and ends the tween.
    Tween tween = TweenMove(box, {1, 0, 0}, -2);
    tween.SetLoops(0);
    EXPECT_TRUE(LoggedError("Tween duration -2 refused"));
    EXPECT_TRUE(LoggedError("Tween.SetLoops(0) refused"));
    Frames(1);
    EXPECT_EQ(box.Position(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(tween.IsActive());

    // A default-made handle refers to no tween. Its setters must still return a usable handle so
    // that chained calls work.
    Tween none;
    none.Kill();
    none.Complete();
    none.Play().Pause().SetLoops(3).SetEase(Ease::Linear);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0);
}

TEST_F(TweenTest, RoutineAwaitsATween) {
    Transform& box = Make("box");
    Plain& host = box.GetSceneObject().AddComponent<Plain>();
    std::uint64_t resumedIn = 0;
    // The coroutine reads its captures through the lambda object, so the lambda is kept in a local
    // that outlives the routine rather than being called as a temporary.
    auto body = [&]() -> Routine {
        co_await TweenMove(box, {1, 0, 0}, 0.5f);
        resumedIn = world.GetTime().FrameCount();
    };
    host.StartRoutine(body());
    Frames(2);
    // The tween ends in the second frame, but the routine continues only in the third. Zero means
    // not resumed yet.
    EXPECT_EQ(resumedIn, 0u);
    Frames(1);
    EXPECT_EQ(resumedIn, 3u);
}

TEST(TweenEngineTest, EveryWorldStartsWithNoTweens) {
    support::PlatformLog::SetEcho(false);
    // Declared outside the block so that the handle outlives the first world.
    Tween fromFirst;
    {
        World first;
        Transform& box = first.CreateObject("box").GetTransform();
        // Endless, so it cannot have run out by itself: if the handle is inactive later, the
        // change of worlds ended it.
        fromFirst = TweenMove(box, {1, 0, 0}, 1).SetLoops(Tween::ENDLESS);
        first.Step(0.25f);
        EXPECT_TRUE(fromFirst.IsActive());
    }
    World second;
    EXPECT_FALSE(fromFirst.IsActive());
    EXPECT_EQ(TweenEngine::Current().ActiveCount(), 0u);
    second.Step(0.25f);
    support::PlatformLog::SetEcho(true);
}

}  // namespace
}  // namespace engine::test
