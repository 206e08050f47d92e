/*
 * Checks the largest integer in a list and the largest x or y among vectors, including what empty
 * input gives: 0 for integers, the lowest finite float for coordinates.
 */
#include "support/collections/MaxExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace support {
namespace {

TEST(MaxExtensions, MaxOfInts) {
    EXPECT_EQ(Extensions::Max({}), 0);
    // With negatives alone the answer is -2, so the 0 for empty input is not a starting maximum.
    EXPECT_EQ(Extensions::Max(std::vector<std::int32_t>{-5, -2, -9}), -2);
    EXPECT_EQ(Extensions::Max(std::vector<std::int32_t>{3, INT32_MAX, 4}), INT32_MAX);
}

TEST(MaxExtensions, GetMaxCoordinates) {
    EXPECT_EQ(Extensions::GetMaxX({}), -3.4028235e38f);
    EXPECT_EQ(Extensions::GetMaxY({}), -std::numeric_limits<float>::max());

    const std::vector<glm::vec3> vectors{{-1, 5, 100}, {2, -7, 0}, {std::nanf(""), 1, 0}};
    EXPECT_EQ(Extensions::GetMaxX(vectors), 2.0f);
    EXPECT_EQ(Extensions::GetMaxY(vectors), 5.0f);
    EXPECT_EQ(Extensions::GetMaxX(std::vector<glm::vec3>{{-1e30f, 0, 0}}), -1e30f);
}

}  // namespace
}  // namespace support
