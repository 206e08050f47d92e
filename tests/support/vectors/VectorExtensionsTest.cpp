/*
 * Checks the helpers for glm vectors: tests for NaN and for the "empty" marker, conversions
 * between two and three dimensions on the ground plane, and the exchange of two vectors.
 */
#include "support/vectors/VectorExtensions.h"

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
// Not constexpr like INF, because nanf is an ordinary library function.
const float NAN_VALUE = std::nanf("");

TEST(VectorExtensions, IsValidRejectsAnyNaN) {
    EXPECT_TRUE(Extensions::IsValid(glm::vec3(1, -2, 3)));
    // Infinities pass, so the empty marker, made of negative infinities, is not ruled out for
    // being infinite.
    EXPECT_TRUE(Extensions::IsValid(glm::vec3(INF, -INF, 0)));
    for (const glm::vec3& v :
         {glm::vec3(NAN_VALUE, 0, 0), glm::vec3(0, NAN_VALUE, 0), glm::vec3(0, 0, NAN_VALUE)})
        EXPECT_FALSE(Extensions::IsValid(v));
}

TEST(VectorExtensions, IsEmptyNeedsAllThreeNegativeInfinities) {
    EXPECT_TRUE(Extensions::IsEmpty(Extensions::EMPTY_VECTOR));
    EXPECT_TRUE(Extensions::IsEmpty(glm::vec3(-INF)));
    EXPECT_FALSE(Extensions::IsEmpty(glm::vec3(-INF, -INF, 0)));
    EXPECT_FALSE(Extensions::IsEmpty(glm::vec3(INF)));
    EXPECT_FALSE(Extensions::IsEmpty(glm::vec3(0)));
}

TEST(VectorExtensions, GroundPlaneConversions) {
    EXPECT_EQ(Extensions::FromXZ(glm::vec3(1, 2, 3)), glm::vec2(1, 3));
    // The second component of the flat vector becomes z, and y is set to 0.
    EXPECT_EQ(Extensions::FromXY(glm::vec2(4, 5)), glm::vec3(4, 0, 5));
    EXPECT_EQ(Extensions::ToXZ(glm::vec3(1, 2, 3)), glm::vec3(1, 0, 3));
}

TEST(VectorExtensions, InvertVectorsSwaps) {
    glm::vec3 a(1, 2, 3), b(4, 5, 6);
    // The two vectors trade places through their references; no sign changes.
    Extensions::InvertVectors(a, b);
    EXPECT_EQ(a, glm::vec3(4, 5, 6));
    EXPECT_EQ(b, glm::vec3(1, 2, 3));
    glm::vec2 c(1, 2), d(3, 4);
    Extensions::InvertVectors(c, d);
    EXPECT_EQ(c, glm::vec2(3, 4));
}

}  // namespace
}  // namespace support
