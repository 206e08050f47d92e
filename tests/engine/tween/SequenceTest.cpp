/*
 * Plays tween sequences in a world stepped by hand and checks which callbacks ran, in what order
 * and frame, and where the objects ended up. A test builds its sequence, advances it with Frames
 * or Step and compares the journal that the callbacks wrote. The expected frame numbers follow
 * from quarter-second frames: a one-second tween ends in the fourth. Several callbacks capture
 * their Sequence by reference to kill, complete or play it while it is running.
 */
#include "engine/tween/Sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/ExpectNear.h"
#include "engine/core/Journal.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
protected:
    // The frame number is read when the callback runs, not when it is made, so the journal shows
    // the frame of the call.
    std::function<void()> NoteFrame(std::string line) {
        return [this, line] { journal.push_back(line + "@" + std::to_string(world.GetTime().FrameCount())); };
    }
};

TEST_F(SequenceTest, CallbacksRunInTimelineOrder) {
    Transform& box = Make("box");
    Sequence::Create()
        .AppendCallback(NoteFrame("start"))
        .Append(TweenMove(box, {1, 0, 0}, 1).OnUpdate(NoteFrame("move")).OnComplete(NoteFrame("moved")))
        .AppendCallback(NoteFrame("after-1"))
        .AppendCallback(NoteFrame("after-2"))
        .AppendInterval(0.5f)
        .AppendCallback(NoteFrame("end"))
        .OnComplete(NoteFrame("complete"));
    Frames(7);
    // The move takes frames 1 to 4, and the callbacks behind it run in the frame that finishes it.
    // The half-second interval then lasts until frame 6, and the seventh frame would expose
    // anything that ran twice.
    EXPECT_THAT(journal, ElementsAre("start@1", "move@1", "move@2", "move@3", "move@4", "moved@4",
                                     "after-1@4", "after-2@4", "end@6", "complete@6"));
}

TEST_F(SequenceTest, FrameLongerThanTheWholeSequenceRunsEveryStepToItsEnd) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Sequence::Create()
        .Append(TweenMove(a, {1, 2, 3}, 0.4f).SetEase(Ease::EaseOutElastic))
        .AppendCallback(Note("between"))
        .Append(TweenLocalMove(b, {-3, 0, 7}, 0.7f).SetEase(Ease::EaseInOutBounce))
        .Join(TweenLocalRotate(b, {0, 90, 0}, 0.2f))
        .AppendCallback(Note("last"))
        .OnComplete(Note("complete"));
    // The timeline is only 0.4 + 0.7 = 1.1 s long, as the joined rotation runs within the second
    // move. One step of 30 s has to pass through every item in order.
    world.Step(30);
    // Compared exactly: a finished tween must leave the end value itself, not the rounded result
    // of its curve.
    EXPECT_EQ(a.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(b.LocalPosition(), glm::vec3(-3, 0, 7));
    // A quarter turn about y takes forward from +z to +x; the rotation's rounding calls for a
    // tolerance.
    ExpectNear(b.Forward(), {1, 0, 0});
    EXPECT_THAT(journal, ElementsAre("between", "last", "complete"));
}

TEST_F(SequenceTest, CallbackThatKillsItsOwnSequenceStopsIt) {
    Transform& box = Make("box");
    // The variable exists before the callbacks are added, so the lambda can refer to it.
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback(Note("first"))
        .AppendCallback([&] {
            journal.push_back("kill");
            sequence.Kill();
        })
        .AppendCallback(Note("never"))
        .Append(TweenMove(box, {1, 0, 0}, 0.1f))
        .OnComplete(Note("complete"));
    Frames(3);
    // The kill takes effect within the same frame: the later callback, the move and the completion
    // callback are all dropped.
    EXPECT_THAT(journal, ElementsAre("first", "kill"));
    EXPECT_EQ(box.Position(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweenUpdateThatKillsItsSequenceAndStartsAnother) {
    // The hook's throw: an outbound flight that a hit cuts short, then the paused return flight.
    Transform& hook = Make("hook");
    // Built paused, so that it waits until the other flight's update plays it.
    Sequence back = Sequence::Create();
    back.Append(TweenMove(hook, {0, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(NoteFrame("home"))
        .Pause();
    Sequence out = Sequence::Create();
    out.Append(TweenMove(hook, {0, 0, 10}, 2).SetEase(Ease::Linear).OnUpdate([&] {
           // The flight covers 10 units in 2 s, or 1.25 a frame, so it reaches 2.5 in frame 2.
           // Killing the sequence here stops further updates, so the hit is noted once.
           if (hook.Position().z >= 2.5f) {
               journal.push_back("hit@" + std::to_string(world.GetTime().FrameCount()));
               out.Kill();
               back.Play();
           }
       }))
        .AppendCallback(NoteFrame("try-hook"))
        .AppendCallback(NoteFrame("return"));
    Frames(6);
    // The return takes 0.5 s, frames 3 and 4. The outbound flight's own callbacks are missing
    // because it was killed before reaching them.
    EXPECT_THAT(journal, ElementsAre("hit@2", "home@4"));
    EXPECT_EQ(hook.Position(), glm::vec3(0, 0, 0));
}

TEST_F(SequenceTest, KillDropsWhatRemainsCompleteRunsIt) {
    Transform& killedBox = Make("killed");
    Transform& completedBox = Make("completed");
    // Makes two identical timelines whose journal lines differ only by the name in front.
    auto build = [&](Transform& box, const std::string& name) {
        return Sequence::Create()
            .AppendCallback(Note(name + ":start"))
            .Append(TweenMove(box, {1, 0, 0}, 1).SetEase(Ease::Linear))
            .AppendCallback(Note(name + ":middle"))
            .Append(TweenMove(box, {2, 0, 0}, 1))
            .AppendCallback(Note(name + ":end"))
            .OnComplete(Note(name + ":complete"));
    };
    Sequence killed = build(killedBox, "kill");
    Sequence completed = build(completedBox, "complete");
    Frames(2);
    killed.Kill();
    completed.Complete();
    Frames(8);
    // Two frames are half of the first move, and the killed box stays there.
    ExpectNear(killedBox.Position(), {0.5f, 0, 0});
    EXPECT_EQ(completedBox.Position(), glm::vec3(2, 0, 0));
    // Completing runs only what was still to come, so the start callback isn't repeated, and the
    // completion callback comes last.
    EXPECT_THAT(journal, ElementsAre("kill:start", "complete:start", "complete:middle", "complete:end",
                                     "complete:complete"));
}

TEST_F(SequenceTest, CompleteFromItsOwnCallbackRunsTheRestAfterIt) {
    Transform& box = Make("box");
    Sequence sequence = Sequence::Create();
    sequence
        .AppendCallback([&] {
            journal.push_back("complete-asked");
            sequence.Complete();
            journal.push_back("callback-returns");
        })
        .Append(TweenMove(box, {1, 0, 0}, 3))
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    Frames(1);
    // The request is carried out only after the callback has returned. The rest then runs in the
    // same frame, including the move that would have taken 3 s.
    EXPECT_THAT(journal, ElementsAre("complete-asked", "callback-returns", "end", "complete"));
    EXPECT_EQ(box.Position(), glm::vec3(1, 0, 0));
}

TEST_F(SequenceTest, SequenceStartedDuringAFrameBeginsAtTheEnginesNextUpdate) {
    // Made in an Update: the same frame's tween update. Made by a tween callback: the next frame's.
    Probe& probe = world.CreateObject("probe").AddComponent<Probe>();
    probe.onUpdate = [&](Probe&) {
        // The probe is updated each frame; this guard makes the sequence once, in frame 2.
        if (world.GetTime().FrameCount() != 2) return;
        Sequence::Create().AppendCallback(NoteFrame("made-in-update")).AppendCallback([&] {
            Sequence::Create().AppendCallback(NoteFrame("made-in-callback"));
        });
    };
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("made-in-update@2", "made-in-callback@3"));
}

TEST_F(SequenceTest, JoinRunsBesideTheItemAddedLast) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Sequence::Create()
        .AppendInterval(0.5f)
        .Append(TweenMove(a, {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(TweenMove(b, {0, 1, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(NoteFrame("end"));
    Frames(4);
    // The interval ends after frame 2, so both moves have had 0.5 s: half of one and the whole of
    // the other.
    ExpectNear(a.Position(), {0.5f, 0, 0});
    EXPECT_EQ(b.Position(), glm::vec3(0, 1, 0));
    Frames(2);
    // The next item waits for the longer of the two joined moves: 0.5 + 1 = 1.5 s, which is frame
    // 6.
    EXPECT_THAT(journal, ElementsAre("end@6"));
}

TEST_F(SequenceTest, LoopsRestartTheWholeTimeline) {
    Transform& box = Make("box");
    Sequence::Create()
        .AppendInterval(0.25f)
        .Append(TweenLocalMove(box, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { journal.push_back("loop at " + std::to_string(box.LocalPosition().x)); })
        .SetLoops(2)
        .OnComplete(NoteFrame("complete"));
    // One loop lasts 0.75 s, or three frames, so frame 4 ends with the second loop's interval.
    Frames(4);
    // In the second loop's interval: back at the start value.
    EXPECT_EQ(box.LocalPosition(), glm::vec3(0, 0, 0));
    Frames(1);
    ExpectNear(box.LocalPosition(), {0.5f, 0, 0});
    Frames(3);
    // The callback in the timeline runs once per loop, the completion callback only after the last
    // one, at 2 * 0.75 = 1.5 s.
    EXPECT_THAT(journal, ElementsAre("loop at 1.000000", "loop at 1.000000", "complete@6"));
}

TEST_F(SequenceTest, NestedTweenDyingLeavesTheSequenceRunning) {
    Transform& doomed = Make("doomed");
    Transform& other = Make("other");
    Sequence sequence = Sequence::Create();
    sequence.Append(TweenMove(doomed, {1, 0, 0}, 1))
        .AppendCallback(Note("after-doomed"))
        .Append(TweenMove(other, {0, 1, 0}, 0.5f))
        .OnComplete(Note("complete"));
    Frames(1);
    // The first move is under way and loses its target here, with three quarters of its time left.
    world.Destroy(doomed.GetSceneObject());
    // The whole timeline is 1.5 s, so seven frames in total are enough even if the dead tween's
    // time is still waited out.
    Frames(6);
    EXPECT_THAT(journal, ElementsAre("after-doomed", "complete"));
    EXPECT_EQ(other.Position(), glm::vec3(0, 1, 0));
}

TEST_F(SequenceTest, LinkedSequenceDiesWithItsLink) {
    Plain& owner = world.CreateObject("owner").AddComponent<Plain>();
    const Sequence sequence = Sequence::Create()
                                  .AppendCallback(Note("start"))
                                  .AppendInterval(1)
                                  .AppendCallback(Note("never"))
                                  .SetLink(owner);
    Frames(1);
    // Destroys the linked component, not a tween's target. The interval would have ended in frame
    // 4, so the frames that follow would show the last callback if the sequence had lived on.
    world.Destroy(owner);
    Frames(6);
    EXPECT_THAT(journal, ElementsAre("start"));
    EXPECT_FALSE(sequence.IsActive());
}

// Each refused call logs its reason and leaves both the sequence and the tween as they were, which
// the end of the test confirms by letting the sequence play out.
TEST_F(SequenceTest, MisuseIsRefusedWithAReason) {
    Transform& box = Make("box");
    Tween inner = TweenMove(box, {1, 0, 0}, 1);
    Sequence sequence = Sequence::Create().Append(inner);
    // A tween inside a sequence is no longer controlled through its own handle, so it stays
    // active.
    inner.Kill();
    EXPECT_TRUE(LoggedError("Tween.Kill refused: the tween is inside a sequence"));
    EXPECT_TRUE(inner.IsActive());

    sequence.Append(inner);
    EXPECT_TRUE(LoggedError("Sequence.Append refused: the tween is in a sequence already"));
    // A tween without an end would leave the sequence without one as well.
    Tween endless = TweenMove(Make("spinner"), {0, 1, 0}, 1).SetLoops(Tween::ENDLESS);
    sequence.Join(endless);
    EXPECT_TRUE(LoggedError("Sequence.Join refused: the tween loops endlessly"));
    sequence.AppendInterval(-1);
    EXPECT_TRUE(LoggedError("Sequence.AppendInterval(-1) refused"));

    // The first frame closes the timeline to additions, so the callback offered next must never
    // reach the journal.
    Frames(1);
    sequence.AppendCallback(Note("late"));
    EXPECT_TRUE(LoggedError("Sequence.AppendCallback refused: the sequence has already run"));
    // Being refused didn't harm the endless tween: it goes on by itself.
    EXPECT_TRUE(endless.IsActive());
    Frames(4);
    EXPECT_EQ(box.Position(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine::test
