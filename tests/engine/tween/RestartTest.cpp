#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/ExpectNear.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace engine::test {
namespace {

class RestartTest : public TweenFixture {};

// A kept tween waits at its end, still active, and a restart runs it again from where its target
// stands now; completing or playing it while it waits runs nothing.
TEST_F(RestartTest, KeptTweenWaitsAtItsEndAndRestartsFromItsTargetsValueNow) {
    Transform& box = Make("box");
    int completions = 0;
    Tween tween =
        TweenLocalMove(box, {2, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).Keep();
    Frames(6);
    EXPECT_EQ(box.LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(TweenEngine::Current().ActiveCount(), 1u);
    tween.Complete();
    tween.Play();
    Frames(2);
    EXPECT_EQ(completions, 1) << "a kept tween at its end is neither completed nor played again";

    box.SetLocalPosition({6, 0, 0});
    tween.Restart();
    Frames(2);
    ExpectNear(box.LocalPosition(), {4, 0, 0});
    Frames(3);
    EXPECT_EQ(box.LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(completions, 2);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Frames(1);
    EXPECT_EQ(TweenEngine::Current().ActiveCount(), 0u);
}

// Restarting a sequence mid-way runs its whole timeline again: callbacks once more, in order, and
// its tweens from their targets' values at the restart.
TEST_F(RestartTest, RestartedSequenceRunsItsWholeTimelineAgain) {
    Transform& box = Make("box");
    Sequence sequence = Sequence::Create().Keep();
    sequence.AppendCallback(Note("start"));
    sequence.Append(TweenLocalMove(box, {1, 0, 0}, 1).SetEase(Ease::Linear));
    sequence.AppendCallback(Note("end"));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    box.SetLocalPosition({3, 0, 0});
    sequence.Restart();
    Frames(3);
    ExpectNear(box.LocalPosition(), {1.5f, 0, 0});
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "start", "end"}));
    EXPECT_EQ(box.LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(RestartTest, KeepAndRestartAreRefusedInsideASequence) {
    Transform& box = Make("box");
    Tween inner = TweenLocalMove(box, {1, 0, 0}, 1);
    Sequence::Create().Append(inner);
    inner.Keep();
    EXPECT_TRUE(LoggedError("Tween.Keep refused"));
    inner.Restart();
    EXPECT_TRUE(LoggedError("Tween.Restart refused"));
}

}  // namespace
}  // namespace engine::test
