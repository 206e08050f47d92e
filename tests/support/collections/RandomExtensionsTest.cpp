/*
 * Checks picking a random element and shuffling, both driven by the shared state of Random. Most
 * tests compare a helper with the same draws made by hand, or compare the generator before and
 * after a call. Shuffle takes a seed for its own draws and leaves the caller's sequence where it
 * was.
 */
#include "support/collections/RandomExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace support {
namespace {

using Ints = std::vector<int>;

class RandomExtensionsTest : public ::testing::Test {
protected:
    // The generator is static, so reseeding keeps a test independent of whatever ran before it.
    void SetUp() override { Random::Seed(1234); }
};

Ints Iota(int count) {
    Ints list(static_cast<std::size_t>(count));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

TEST_F(RandomExtensionsTest, RandomValueIsOneDrawOfTheGenerator) {
    const Ints list{10, 20, 30, 40, 50};
    const Random::State before = Random::GetState();
    const auto value = Extensions::RandomValue(list);
    const Random::State after = Random::GetState();

    // Rewinding and drawing once by hand must give the same index and the same end state, which
    // rules out extra draws.
    Random::SetState(before);
    const auto index = Random::Range(0, 5);
    EXPECT_EQ(Random::GetState(), after);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, list[static_cast<std::size_t>(index)]);
}

TEST_F(RandomExtensionsTest, RandomValueOfNothingIsNoneAndDrawsNothing) {
    const Random::State before = Random::GetState();
    EXPECT_FALSE(Extensions::RandomValue(Ints{}).has_value());
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(RandomExtensionsTest, ShuffleOfTwoAlwaysSwaps) {
    // Two elements need one draw, Range(0, 1), whose upper bound is excluded; it yields 0 and the
    // pair swaps under any seed.
    for (std::int32_t seed : {-1, 0, 1, 5, 99}) {
        Ints list{1, 2};
        Extensions::Shuffle(list, seed);
        EXPECT_EQ(list, (Ints{2, 1})) << seed;
    }
}

TEST_F(RandomExtensionsTest, ShuffleOfOneOrNoneChangesNothing) {
    Ints one{7}, none;
    Extensions::Shuffle(one, 5);
    Extensions::Shuffle(none, 5);
    EXPECT_EQ(one, Ints{7});
    EXPECT_TRUE(none.empty());
}

TEST_F(RandomExtensionsTest, ShuffleLeavesNoElementInPlaceAndKeepsTheElements) {
    for (std::int32_t seed = 0; seed < 50; ++seed) {
        Ints list = Iota(9);
        Extensions::Shuffle(list, seed);
        // Each swap partner lies strictly below the current index, which makes the permutation one
        // single cycle, so no element can end where it began.
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_NE(list[i], static_cast<int>(i)) << seed;
        Ints sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Iota(9));
    }
}

TEST_F(RandomExtensionsTest, SeededShuffleIsRepeatableAndLeavesTheSequenceAlone) {
    Random::Seed(77);
    // The reference value: the first draw after seed 77 with no shuffle in between.
    const std::int32_t undisturbed = Random::Range(0, 1000000);

    Random::Seed(77);
    Ints first = Iota(10), second = Iota(10);
    Extensions::Shuffle(first, 5);
    Extensions::Shuffle(second, 5);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, Iota(10));
    EXPECT_EQ(Random::Range(0, 1000000), undisturbed);
}

TEST_F(RandomExtensionsTest, ShuffleFollowsTheDescribedSwaps) {
    Random::Seed(5);
    Ints expected = Iota(6);
    // The expected order is built by hand from the last index down. Stopping at 1 also keeps the
    // unsigned index from wrapping below 0.
    for (std::size_t i = expected.size() - 1; i >= 1; --i)
        std::swap(expected[i],
                  expected[static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(i)))]);

    // A different seed is set first, so the matching order can come only from the 5 passed to
    // Shuffle.
    Random::Seed(1);
    Ints list = Iota(6);
    Extensions::Shuffle(list, 5);
    EXPECT_EQ(list, expected);
}

TEST_F(RandomExtensionsTest, UnseededShufflesInARowGiveTheSameOrder) {
    Ints first = Iota(8), second = Iota(8);
    Extensions::Shuffle(first, -1);
    Extensions::Shuffle(second, -1);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace support
