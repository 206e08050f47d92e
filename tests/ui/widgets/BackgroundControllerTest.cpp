#include <gtest/gtest.h>

#include "ui/WindowFixture.h"

namespace ui_test {
namespace {

// The controller template's fader: straight-line curves, 0.25 s each way, full alpha 0.787.
class BackgroundFade : public ControllerFixture {
protected:
    ui::BackgroundController& Fader() { return *controller->GetBackgroundController(); }
    float Alpha() { return Fader().BackgroundImage()->color.a; }
};

TEST_F(BackgroundFade, StartsTransparentAndOff) {
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Fader().BackgroundImage()->Enabled());
}

TEST_F(BackgroundFade, FadesInToTheFullAlphaAndOutToOff) {
    Fader().Show();
    EXPECT_TRUE(Fader().BackgroundImage()->Enabled());
    Frames(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.787f);
    EXPECT_FALSE(Fader().ShowInProgress());
    Fader().Hide();
    Frames(20);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Fader().BackgroundImage()->Enabled());
    EXPECT_FALSE(Fader().HideInProgress());
}

TEST_F(BackgroundFade, ASecondShowDoesNotRestartTheFade) {
    Fader().Show();
    Frames(6);
    const float before = Alpha();
    Fader().Show();
    Frames(1);
    EXPECT_GT(Alpha(), before);
}

TEST_F(BackgroundFade, AReversalContinuesFromTheMirroredPoint) {
    Fader().Show();
    // 0.3 of 0.25 s at 60 frames a second, rounded to whole frames.
    while (Fader().CurrentProgress() < 0.3f) Frames(1);
    const float progress = Fader().CurrentProgress();
    const float alpha = Alpha();
    Fader().Hide();
    EXPECT_FALSE(Fader().ShowInProgress());
    EXPECT_TRUE(Fader().HideInProgress());
    EXPECT_FLOAT_EQ(Fader().CurrentProgress(), 1 - progress);
    // Straight lines: the alpha goes on from where it was, without a jump.
    EXPECT_NEAR(Alpha(), alpha, 1e-4);
}

}  // namespace
}  // namespace ui_test
