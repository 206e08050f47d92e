/*
 * Checks that screen sizes and safe area insets are clamped so that at least one usable pixel
 * remains.
 */
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, SizeAndAspectStayUsableForDegenerateSizes) {
    Screen screen;
    EXPECT_FLOAT_EQ(screen.Aspect(), 540.0f / 960.0f);
    // Both sides rise to 1, which keeps the aspect division away from zero.
    screen.SetSize(0, -5);
    EXPECT_EQ(screen.Width(), 1);
    EXPECT_EQ(screen.Height(), 1);
    EXPECT_FLOAT_EQ(screen.Aspect(), 1.0f);
}

TEST(Screen, SafeAreaIsClampedToLeaveAPixel) {
    struct Case {
        SafeAreaInsets in;
        SafeAreaInsets expected;
    };
    // On the default 540 by 960 screen the first inset of a pair wins: 900 and 900 become 900 and
    // 960 - 1 - 900 = 59.
    const Case cases[] = {
        {{10, 20, 5, 6}, {10, 20, 5, 6}},
        {{-3, 0, 0, -1}, {0, 0, 0, 0}},
        {{2000, 50, 0, 0}, {959, 0, 0, 0}},
        {{900, 900, 600, 600}, {900, 59, 539, 0}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.SetSafeArea(c.in);
        EXPECT_EQ(screen.SafeArea(), c.expected) << c.in.top << "," << c.in.bottom;
    }
}

TEST(Screen, ShrinkingTheScreenReclampsTheSafeArea) {
    Screen screen;
    screen.SetSafeArea({100, 100, 0, 0});
    screen.SetSize(540, 150);
    // The new height leaves 150 - 1 - 100 = 49 for the second inset.
    EXPECT_EQ(screen.SafeArea(), (SafeAreaInsets{100, 49, 0, 0}));
}

}  // namespace
}  // namespace engine
