/*
 * Checks that a RandomSequence draws from its own state and leaves the static Random stream alone,
 * and that its draws have the range and distribution asked for. Fixed seeds make the runs
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/random/Random.h"

namespace support {
namespace {

TEST(RandomSequence, IsItsOwnSequenceApartFromTheGamesStream) {
    Random::Seed(5);
    const Random::State game = Random::GetState();
    RandomSequence first(5), second(5), other(6);
    std::vector<std::uint32_t> a, b, c;
    for (int i = 0; i < 8; ++i) {
        a.push_back(first.NextUInt());
        b.push_back(second.NextUInt());
        c.push_back(other.NextUInt());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // This has to come before Random::NextUInt below, because that draw moves the shared stream.
    EXPECT_EQ(Random::GetState(), game) << "drawing from a sequence moved the game's stream";
    // The same generator as the game's stream: seeded alike, it gives the game's first draws.
    EXPECT_EQ(a.front(), Random::NextUInt());
}

TEST(RandomSequence, DrawsKeepTheirRangesAndTheNormalItsMoments) {
    RandomSequence random(20270104);
    constexpr int DRAWS = 200000;
    double sum = 0, squares = 0;
    float lowest = 0, highest = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const float range = random.Range(2.0f, 3.0f);
        ASSERT_GE(range, 2.0f);
        ASSERT_LE(range, 3.0f);
        const float normal = random.Normal(1.5f, 0.5f);
        sum += normal;
        squares += (normal - 1.5) * (normal - 1.5);
        lowest = std::min(lowest, normal);
        highest = std::max(highest, normal);
    }
    // With 200000 draws the standard error of the mean is 0.5 / sqrt(200000), about 0.0011, so the
    // tolerance leaves ample room.
    EXPECT_NEAR(sum / DRAWS, 1.5, 0.01);
    EXPECT_NEAR(std::sqrt(squares / DRAWS), 0.5, 0.01);
    EXPECT_GE(lowest, 1.5f - 6 * 0.5f);
    EXPECT_LE(highest, 1.5f + 6 * 0.5f);
    // The limit is 0, where lowest also starts, so only a negative draw passes. About 0.13 percent
    // of a normal distribution lies that far out, some 270 of these draws.
    EXPECT_LT(lowest, 1.5f - 3 * 0.5f) << "the tails are missing";
}

}  // namespace
}  // namespace support
