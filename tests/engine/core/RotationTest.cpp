/*
 * Pins down the rotation conventions: angles in degrees, +Z forward, +X right, +Y up. Single-axis
 * cases fix the signs, a combined case fixes the order, and a parameterised round trip checks the
 * way back to Euler angles. Poles and degenerate directions get their own cases, since the answer
 * there is not unique or does not exist.
 */
#include "engine/core/Rotation.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ExpectNear.h"

namespace engine {
namespace {

using test::EPSILON;
using test::ExpectNear;

TEST(Rotation, YawTurnsForwardTowardsRightAndPitchTipsItDown) {
    ExpectNear(EulerToRotation({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(EulerToRotation({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(EulerToRotation({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Rotation, EulerAppliesRollThenPitchThenYaw) {
    // Roll first sends up to -X, which pitch leaves alone and yaw 90 then turns to +Z. Pitch, then
    // yaw, then roll would end at +Y; pitch, roll, yaw at +X.
    ExpectNear(EulerToRotation({90, 90, 90}) * glm::vec3(0, 1, 0), {0, 0, 1});
}

class EulerRoundTrip : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(EulerRoundTrip, GivesBackTheAnglesInZeroTo360) {
    const glm::vec3 degrees = GetParam();
    const glm::vec3 back = RotationToEuler(EulerToRotation(degrees));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(back[axis], 0.0f);
        EXPECT_LT(back[axis], 360.0f);
        // Brings the input into 0 to 360 as the result is: -45 becomes 315. The outer fmod turns a
        // sum of 360 or more back, so 10 goes to 370 and then to 10.
        const float wrapped = std::fmod(std::fmod(degrees[axis], 360.0f) + 360.0f, 360.0f);
        const float difference = std::abs(back[axis] - wrapped);
        // Measures the short way round the circle, so 359.999 against 0 counts as 0.001 and not as
        // 359.999.
        EXPECT_LT(std::min(difference, 360.0f - difference), 1e-2f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(glm::vec3(0, 0, 0), glm::vec3(10, 20, 30),
                                           glm::vec3(-45, 170, -120), glm::vec3(89, 359, 1),
                                           glm::vec3(-89, -90, 180), glm::vec3(30, 0, 0),
                                           glm::vec3(0, -30, 0), glm::vec3(0, 0, 270)));

TEST(Rotation, StraightUpOrDownPitchReadsZeroRollAndTheSameRotation) {
    // At these pitches yaw and roll turn about the same axis, so 30 and 40 cannot be recovered
    // separately. The test asks for zero roll and an equal rotation instead of the original
    // angles.
    for (const float pitch : {90.0f, -90.0f}) {
        const glm::quat rotation = EulerToRotation({pitch, 30, 40});
        const glm::vec3 euler = RotationToEuler(rotation);
        EXPECT_NEAR(euler.z, 0, EPSILON) << pitch;
        const glm::quat back = EulerToRotation(euler);
        // A quaternion and its negation are the same rotation, so a dot product of -1 is as good
        // as 1.
        EXPECT_NEAR(std::abs(glm::dot(back, rotation)), 1, EPSILON) << pitch;
    }
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpUpright) {
    const glm::vec3 direction = glm::normalize(glm::vec3(3, 2, -4));
    const auto rotation = LookRotation(direction);
    ASSERT_TRUE(rotation);
    ExpectNear(*rotation * glm::vec3(0, 0, 1), direction);
    EXPECT_NEAR((*rotation * glm::vec3(1, 0, 0)).y, 0, EPSILON) << "right stays level";
    // A level right vector alone would also allow an upside-down result.
    EXPECT_GT((*rotation * glm::vec3(0, 1, 0)).y, 0);
}

TEST(Rotation, LookRotationHandlesDegenerateDirections) {
    EXPECT_FALSE(LookRotation({0, 0, 0}));
    // Parallel to up, so the roll is arbitrary and only forward is checked. The length of 5 must
    // not matter either.
    const auto up = LookRotation({0, 5, 0});
    ASSERT_TRUE(up);
    ExpectNear(*up * glm::vec3(0, 0, 1), {0, 1, 0});
}

}  // namespace
}  // namespace engine
