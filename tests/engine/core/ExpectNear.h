#pragma once

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

namespace engine::test {

// Rotations and placements go through float trigonometry; this is the tolerance they are held to.
constexpr float EPSILON = 1e-4f;

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << "x";
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << "y";
    EXPECT_NEAR(actual.z, expected.z, EPSILON) << "z";
}

}  // namespace engine::test
