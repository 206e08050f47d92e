/*
 * Checks the two conversions between float and double, first on fixed values and then as a round
 * trip over random floats.
 */
#include "support/text/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace support {
namespace {

// Plain widening turns 0.01f into about 0.00999999978; the answer must be the double written 0.01.
TEST(FloatText, ShortestDoubleIsTheFloatsShortestDecimal) {
    struct Case {
        float value;
        double shortest;
    };
    for (const Case& c :
         {Case{0.01f, 0.01}, Case{1.2f, 1.2}, Case{0.1f, 0.1}, Case{-3.75f, -3.75}, Case{0.0f, 0.0},
          Case{16777216.0f, 16777216.0}, Case{3.4028235e38f, 3.4028235e38}, Case{1e-45f, 1e-45}})
        EXPECT_EQ(ShortestDouble(c.value), c.shortest) << c.value;
    EXPECT_TRUE(std::isnan(ShortestDouble(NAN)));
    EXPECT_EQ(ShortestDouble(-INFINITY), -INFINITY);
}

TEST(FloatText, NearestFloatRoundsOnceAndRefusesWhatAFloatCannotHold) {
    EXPECT_EQ(NearestFloat(0.01), 0.01f);
    EXPECT_EQ(NearestFloat(-2.5), -2.5f);
    EXPECT_EQ(NearestFloat(0.0), 0.0f);
    EXPECT_EQ(NearestFloat(1e-45), 1e-45f);
    // 1e39 is above the largest float, about 3.4e38, and 1e-50 would round to zero; both give an
    // empty optional, although a true 0.0 is accepted.
    for (const double outside : {1e39, -1e39, 1e-50, -1e-50, double(NAN), double(INFINITY)})
        EXPECT_FALSE(NearestFloat(outside).has_value()) << outside;
}

TEST(FloatText, EveryFiniteFloatComesBackThroughItsShortestDouble) {
    std::mt19937 random(20270104);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach all magnitudes, including subnormal values.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // NearestFloat refuses NaN and infinity, so they cannot make the round trip.
        if (!std::isfinite(value)) continue;
        const auto back = NearestFloat(ShortestDouble(value));
        ASSERT_TRUE(back.has_value()) << value;
        // Comparing bits also tells -0.0 from 0.0, which == does not.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << value;
    }
}

}  // namespace
}  // namespace support
