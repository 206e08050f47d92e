/*
 * Steps a small world at a fixed frame time to record what a tween routine passes to its callback,
 * and checks easing functions directly and through their look-up by Ease value.
 */
#include "game/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "game/tween/EasingFunction.h"

namespace game {
namespace {

struct Host final : engine::Component {};

std::vector<float> Updates(float time, float frame) {
    engine::World world;
    Host& host = world.CreateObject("Host").AddComponent<Host>();
    std::vector<float> updates;
    const engine::RoutineHandle run =
        host.StartRoutine(Tween::RunTween(time, [&](float t) { updates.push_back(t); }));
    // The limit of 20 steps ends the loop even if the routine never finishes; the longest case
    // here needs far fewer.
    for (int i = 0; i < 20 && run.IsRunning(); ++i) world.Step(frame);
    return updates;
}

TEST(Tween, RunTweenFeedsTheElapsedFractionAndEndsWithExactlyOne) {
    EXPECT_EQ(Updates(1, 0.25f), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(Updates(0, 0.25f), std::vector<float>{1}) << "no duration: one update, at once";
    EXPECT_EQ(Updates(-1, 0.25f), std::vector<float>{1});
}

TEST(EasingFunction, TheCoinCurvesAndTheLookUpByName) {
    EXPECT_FLOAT_EQ(EasingFunction::EaseOutBounce(0, 1, 1), 1);
    EXPECT_FLOAT_EQ(EasingFunction::EaseInOutQuad(0, 1, 0.5f), 0.5f);
    // The first half of the curve is 2t² of the range: 2 * 0.0625 * 10 = 1.25.
    EXPECT_FLOAT_EQ(EasingFunction::EaseInOutQuad(0, 10, 0.25f), 1.25f);
    EXPECT_EQ(EasingFunction::GetEasingFunction(engine::Ease::EaseOutBounce)(0, 1, 0.3f),
              EasingFunction::EaseOutBounce(0, 1, 0.3f));
    // The slope of t² is 2t, so 1 at the midpoint.
    EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(engine::Ease::EaseInQuad)(0, 1, 0.5f), 1);
    // A value with no curve gives a null function, which a caller must check before calling.
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<engine::Ease>(32)), nullptr);
}

}  // namespace
}  // namespace game
