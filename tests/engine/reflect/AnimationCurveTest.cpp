/*
 * Checks AnimationCurve as cubic Hermite interpolation over keys written as time, value, in
 * tangent, out tangent. Keys may be given in any order, and times outside them take the nearest
 * end value.
 */
#include "engine/reflect/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    // With slopes of 5 at both ends, a curve that ran on past its keys would miss 2 and 4 by far.
    const AnimationCurve curve({{1, 2, 5, 5}, {3, 4, 5, 5}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 4);
}

TEST(AnimationCurve, WithoutKeysIsZeroAndWithOneKeyIsConstant) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{2, 7, 1, 1}}).Evaluate(-1), 7);
    EXPECT_FLOAT_EQ(AnimationCurve({{2, 7, 1, 1}}).Evaluate(9), 7);
}

TEST(AnimationCurve, LinearTangentsGiveAStraightLine) {
    // The slope 2 equals (4 - 0) / (2 - 0), so the cubic becomes value = 2 * time. As the span is
    // 2 long, tangents must be scaled by its length: unscaled, time 0.5 would give 0.8125.
    const AnimationCurve curve({{0, 0, 2, 2}, {2, 4, 2, 2}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 3);
}

TEST(AnimationCurve, FlatTangentsEaseInAndOut) {
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3 at s = 1/4
}

TEST(AnimationCurve, UsesTheLeftOutAndTheRightInTangent) {
    // Only the left key's out tangent and the right key's in tangent shape the span.
    const AnimationCurve curve({{0, 0, 100, 1}, {1, 0, -1, -100}});
    // h10(s) * out + h11(s) * in at s = 1/2: 0.125 * 1 + (-0.125) * (-1) = 0.25
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
}

TEST(AnimationCurve, SortsKeysAndTakesTheLaterOfTwoAtTheSameTime) {
    const AnimationCurve curve({{2, 8, 0, 0}, {1, 5, 0, 0}, {1, 6, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 6);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 8);
}

}  // namespace
}  // namespace engine
