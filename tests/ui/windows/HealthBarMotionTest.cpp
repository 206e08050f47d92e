/*
 * Advances the health bar's fill and shake motions by hand with chosen time steps and compares
 * fill, position and colour after each. No world frame is stepped, so nothing moves except through
 * Advance or Complete. A motion takes its targets in Start, first changes them in Advance, and
 * ends by running out, by being killed or by losing its target; the same object can then be
 * started again.
 */
#include "ui/windows/HealthBarMotion.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Punch.h"

namespace ui_test {
namespace {

using ui::FillMotion;
using ui::ShakeMotion;

// Away from the origin, so a shake that wrote its offset as the position, instead of adding it to
// the rest, would be caught.
constexpr glm::vec3 REST{20, -40, 0};
constexpr glm::vec3 PUNCH{14, 0, 0};

class HealthBarMotionTest : public testing::Test {
protected:
    HealthBarMotionTest() {
        bar = &world.CreateObject("Health").AddComponent<engine::UiRect>();
        bar->GetTransform().SetLocalPosition(REST);
        // A child of the bar, so destroying the bar takes this image along, which the last test
        // relies on.
        back = &world.CreateObject("Back", &bar->GetTransform()).AddComponent<engine::Image>();
        back->color = ShakeMotion::WHITE;
    }
    glm::vec3 BarAt() const { return bar->GetTransform().LocalPosition(); }

    engine::World world;
    engine::UiRect* bar = nullptr;
    engine::Image* back = nullptr;
};

TEST_F(HealthBarMotionTest, AFillEasesFromWhereItStandsAtItsFirstAdvanceAndLandsExactly) {
    FillMotion fill;
    back->SetFillAmount(1);
    fill.Start(back, 0.5f, 0.4f);
    back->SetFillAmount(0.9f);  // moved before the first advance: the motion starts from here
    // A quarter of 0.4 s. The ease gives 1 - 0.75 * 0.75 = 0.4375, so the fill goes from 0.9 to
    // 0.9 - 0.4 * 0.4375 = 0.725.
    fill.Advance(0.1f);
    EXPECT_FLOAT_EQ(back->FillAmount(),
                    0.9f + (0.5f - 0.9f) * engine::Easing::Evaluate(engine::Ease::EaseOutQuad, 0.25f));
    EXPECT_TRUE(fill.IsActive());
    fill.Advance(5);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.5f) << "a frame past the end lands on it";
    EXPECT_FALSE(fill.IsActive());

    fill.Start(back, 0.2f, 0.4f);
    fill.Advance(0.2f);
    const float halfway = back->FillAmount();
    fill.Kill();
    fill.Advance(1);
    EXPECT_FLOAT_EQ(back->FillAmount(), halfway) << "a killed fill stays where it stopped";

    // A length of zero cannot be divided by to get a progress, so the motion has to land on its
    // end in the first advance.
    fill.Start(back, 0, 0);
    fill.Advance(0.01f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0) << "no length: at the end at once";
}

TEST_F(HealthBarMotionTest, ADamageShakeFlashesRedPunchesOutAndBackAndFadesToWhite) {
    ShakeMotion shake;
    shake.Start(bar, PUNCH, back);
    EXPECT_EQ(back->color, ShakeMotion::WHITE) << "nothing before the first advance";
    shake.Advance(0.001f);
    EXPECT_EQ(back->color, ShakeMotion::RED);
    // The punch lasts 0.3 s: the eased share of that time goes into the wave, which scales the
    // punch vector.
    const float wave = engine::PunchWave(engine::Easing::Evaluate(engine::Ease::EaseOutQuad, 0.001f / 0.3f),
                                         ShakeMotion::SHAKE_VIBRATO, ShakeMotion::SHAKE_ELASTICITY);
    EXPECT_FLOAT_EQ(BarAt().x, REST.x + PUNCH.x * wave);
    EXPECT_GT(BarAt().x, REST.x) << "out along the punch first";
    EXPECT_FLOAT_EQ(BarAt().y, REST.y);

    shake.Advance(0.35f);  // past the punch, into the flash's way back
    EXPECT_EQ(BarAt(), REST);
    // Red has no green and white has it in full, so a value in between shows the flash on its way
    // back. The shake still counts as playing although the bar is at rest.
    EXPECT_GT(back->color.g, 0);
    EXPECT_LT(back->color.g, 1);
    EXPECT_TRUE(shake.IsPlaying());
    shake.Advance(1);
    EXPECT_EQ(back->color, ShakeMotion::WHITE);
    EXPECT_EQ(BarAt(), REST);
    EXPECT_FALSE(shake.IsPlaying());
}

TEST_F(HealthBarMotionTest, AHealShakePunchesTheOtherWayWithoutAFlash) {
    ShakeMotion shake;
    // A null image means a shake without a flash, and the negated vector turns the first swing to
    // the left.
    shake.Start(bar, -PUNCH, nullptr);
    shake.Advance(0.001f);
    EXPECT_LT(BarAt().x, REST.x);
    EXPECT_EQ(back->color, ShakeMotion::WHITE);
    // Together with the first step this makes 0.301 s, just past the punch.
    shake.Advance(0.3f);
    EXPECT_EQ(BarAt(), REST);
    EXPECT_FALSE(shake.IsPlaying()) << "no flash to bring back: over with the punch";
}

TEST_F(HealthBarMotionTest, CompleteLandsAtOnceAndKillStopsWhereItIs) {
    ShakeMotion shake;
    shake.Start(bar, PUNCH, back);
    shake.Complete();
    EXPECT_EQ(BarAt(), REST);
    EXPECT_EQ(back->color, ShakeMotion::WHITE) << "completed before it began: red, then white";
    EXPECT_FALSE(shake.IsPlaying());

    shake.Start(bar, PUNCH, back);
    shake.Advance(0.05f);
    const glm::vec3 stopped = BarAt();
    // Without this the comparison after Kill could pass for a bar that had never moved.
    ASSERT_NE(stopped, REST);
    // Kill lets go for good: neither Complete nor Advance may bring the bar back to rest or the
    // colour back to white.
    shake.Kill();
    shake.Complete();
    shake.Advance(1);
    EXPECT_EQ(BarAt(), stopped);
    EXPECT_EQ(back->color, ShakeMotion::RED);
}

TEST_F(HealthBarMotionTest, AMotionWhoseTargetIsGoneStops) {
    FillMotion fill;
    ShakeMotion shake;
    fill.Start(back, 0, 1);
    shake.Start(bar, PUNCH, back);
    // Removes both targets at once with the motions still running, so each must notice the loss
    // before it writes.
    world.DestroyImmediate(bar->GetSceneObject());
    fill.Advance(0.1f);
    shake.Advance(0.1f);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(shake.IsPlaying());
}

}  // namespace
}  // namespace ui_test
