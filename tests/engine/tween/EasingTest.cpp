/*
 * Checks the easing curves through a table that pairs each Ease value with its curve and
 * derivative functions. The tests walk the table to compare end points, lookups by enum value and
 * slopes, so a new curve needs a row at the position of its enum value. Known values and an
 * out-of-range Ease are checked apart from it.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Curves take start, end and progress; the derivative takes the same arguments and gives the slope
// over progress.
struct Named {
    Ease ease;
    EasingCurve curve;
    EasingCurve derivative;
};

// Every Ease value against the curve of the same name: the enumeration's order is a contract.
const Named ALL[] = {
    {Ease::EaseInQuad, &Easing::EaseInQuad, &Easing::EaseInQuadD},
    {Ease::EaseOutQuad, &Easing::EaseOutQuad, &Easing::EaseOutQuadD},
    {Ease::EaseInOutQuad, &Easing::EaseInOutQuad, &Easing::EaseInOutQuadD},
    {Ease::EaseInCubic, &Easing::EaseInCubic, &Easing::EaseInCubicD},
    {Ease::EaseOutCubic, &Easing::EaseOutCubic, &Easing::EaseOutCubicD},
    {Ease::EaseInOutCubic, &Easing::EaseInOutCubic, &Easing::EaseInOutCubicD},
    {Ease::EaseInQuart, &Easing::EaseInQuart, &Easing::EaseInQuartD},
    {Ease::EaseOutQuart, &Easing::EaseOutQuart, &Easing::EaseOutQuartD},
    {Ease::EaseInOutQuart, &Easing::EaseInOutQuart, &Easing::EaseInOutQuartD},
    {Ease::EaseInQuint, &Easing::EaseInQuint, &Easing::EaseInQuintD},
    {Ease::EaseOutQuint, &Easing::EaseOutQuint, &Easing::EaseOutQuintD},
    {Ease::EaseInOutQuint, &Easing::EaseInOutQuint, &Easing::EaseInOutQuintD},
    {Ease::EaseInSine, &Easing::EaseInSine, &Easing::EaseInSineD},
    {Ease::EaseOutSine, &Easing::EaseOutSine, &Easing::EaseOutSineD},
    {Ease::EaseInOutSine, &Easing::EaseInOutSine, &Easing::EaseInOutSineD},
    {Ease::EaseInExpo, &Easing::EaseInExpo, &Easing::EaseInExpoD},
    {Ease::EaseOutExpo, &Easing::EaseOutExpo, &Easing::EaseOutExpoD},
    {Ease::EaseInOutExpo, &Easing::EaseInOutExpo, &Easing::EaseInOutExpoD},
    {Ease::EaseInCirc, &Easing::EaseInCirc, &Easing::EaseInCircD},
    {Ease::EaseOutCirc, &Easing::EaseOutCirc, &Easing::EaseOutCircD},
    {Ease::EaseInOutCirc, &Easing::EaseInOutCirc, &Easing::EaseInOutCircD},
    {Ease::Linear, &Easing::Linear, &Easing::LinearD},
    {Ease::Spring, &Easing::Spring, &Easing::SpringD},
    {Ease::EaseInBounce, &Easing::EaseInBounce, &Easing::EaseInBounceD},
    {Ease::EaseOutBounce, &Easing::EaseOutBounce, &Easing::EaseOutBounceD},
    {Ease::EaseInOutBounce, &Easing::EaseInOutBounce, &Easing::EaseInOutBounceD},
    {Ease::EaseInBack, &Easing::EaseInBack, &Easing::EaseInBackD},
    {Ease::EaseOutBack, &Easing::EaseOutBack, &Easing::EaseOutBackD},
    {Ease::EaseInOutBack, &Easing::EaseInOutBack, &Easing::EaseInOutBackD},
    {Ease::EaseInElastic, &Easing::EaseInElastic, &Easing::EaseInElasticD},
    {Ease::EaseOutElastic, &Easing::EaseOutElastic, &Easing::EaseOutElasticD},
    {Ease::EaseInOutElastic, &Easing::EaseInOutElastic, &Easing::EaseInOutElasticD},
};

// Uses the enum value as an index into the name table, so the label is right only while both are
// in the same order, which NamesValuesAndCurvesAgree checks.
std::string NameOf(Ease ease) {
    return std::string(EnumNames(ease)[static_cast<std::size_t>(ease)].name);
}

TEST(Easing, EveryCurveRunsFromStartToEnd) {
    for (const Named& named : ALL) {
        SCOPED_TRACE(NameOf(named.ease));
        // Running from 2 to 7 instead of 0 to 1 also catches a curve that forgets to add the start
        // or to scale by the distance.
        EXPECT_FLOAT_EQ(named.curve(2, 7, 0), 2);
        EXPECT_NEAR(named.curve(2, 7, 1), 7, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(named.ease, 1), 1, 1e-6);
    }
}

TEST(Easing, NamesValuesAndCurvesAgree) {
    for (std::size_t i = 0; i < std::size(ALL); ++i) {
        const Named& named = ALL[i];
        SCOPED_TRACE(NameOf(named.ease));
        // The row number, the enum value and the position in the name table must be one and the
        // same number.
        EXPECT_EQ(static_cast<std::size_t>(named.ease), i);
        EXPECT_EQ(EnumNames(named.ease)[i].value, named.ease);
        // Samples on both sides of 0.5 reach both halves of the in-out curves.
        for (const float v : {0.2f, 0.55f, 0.8f}) {
            // Exact equality is fair here: the lookup should return the very same function, so the
            // same arguments give the same bits.
            EXPECT_EQ(Easing::Curve(named.ease)(-1, 3, v), named.curve(-1, 3, v));
            EXPECT_EQ(Easing::Derivative(named.ease)(-1, 3, v), named.derivative(-1, 3, v));
            EXPECT_FLOAT_EQ(Easing::Evaluate(named.ease, v), named.curve(0, 1, v));
        }
    }
}

TEST(Easing, KnownValues) {
    EXPECT_FLOAT_EQ(Easing::EaseOutBounce(0, 1, 1), 1);
    EXPECT_FLOAT_EQ(Easing::EaseInOutQuad(0, 1, 0.5f), 0.5f);
    // Worked by hand: in the first half the curve is 2 * v * v, so 2 * 0.0625 * 10 = 1.25.
    EXPECT_FLOAT_EQ(Easing::EaseInOutQuad(0, 10, 0.25f), 1.25f);
    // 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(Easing::EaseOutQuad(0, 1, 0.25f), 0.4375f);
    EXPECT_FLOAT_EQ(Easing::Linear(4, 8, 0.25f), 5);
    // Back dips below the start before it rises; out of 0..1 is clamped.
    EXPECT_LT(Easing::EaseInBack(0, 1, 0.2f), 0);
    EXPECT_GT(Easing::EaseOutBack(0, 1, 0.8f), 1);
    // Without clamping, progress 2 would give 4, and -1 below would give 1.
    EXPECT_FLOAT_EQ(Easing::EaseInQuad(0, 1, 2), 1);
    EXPECT_FLOAT_EQ(Easing::EaseInQuad(0, 1, -1), 0);
}

TEST(Easing, DerivativesMatchTheCurvesSlopes) {
    // Small enough to follow the curve closely, yet large enough that float rounding in the
    // difference stays far below the tolerance.
    constexpr float H = 1e-3f;
    // Away from the joins of the piecewise curves (0.5 and the bounces' 1/2.75 steps).
    for (const Named& named : ALL) {
        SCOPED_TRACE(NameOf(named.ease));
        for (const float v : {0.13f, 0.3f, 0.61f, 0.85f, 0.95f}) {
            // A central difference: the rise between two points H either side of v, divided by
            // their distance. The linear curve from -2 to 3 gives 5. The largest sample plus H is
            // 0.951, so clamping at 1 never flattens a slope.
            const float slope = (named.curve(-2, 3, v + H) - named.curve(-2, 3, v - H)) / (2 * H);
            // Two per cent of steep slopes, but never less than 0.02, so that nearly flat places
            // don't demand an impossible precision.
            EXPECT_NEAR(named.derivative(-2, 3, v), slope, 0.02f * std::max(1.0f, std::abs(slope)))
                << "at " << v;
        }
    }
}

TEST(Easing, UnknownEaseHasNoCurve) {
    // Anything that calls the looked-up function must reckon with null for such a value, while
    // Evaluate falls back to returning the progress unchanged.
    const auto unknown = static_cast<Ease>(EASE_COUNT);
    EXPECT_EQ(Easing::Curve(unknown), nullptr);
    EXPECT_EQ(Easing::Derivative(unknown), nullptr);
    EXPECT_FLOAT_EQ(Easing::Evaluate(unknown, 0.3f), 0.3f);
}

}  // namespace
}  // namespace engine
