/*
 * Exercises an index from 32-bit ids to integer values through Insert, Find and Clear. Find
 * answers -1 for an absent key, and Insert answers false for a key already held.
 */
#include <gtest/gtest.h>

#include "metagen/conf/IdIndex.h"

namespace {

using metagen::IdIndex;

TEST(IdIndex, FindsWhatWasInsertedAndRefusesRepeats) {
    IdIndex index;
    EXPECT_EQ(index.Find(5), -1);
    EXPECT_TRUE(index.Insert(5, 0));
    EXPECT_TRUE(index.Insert(0xFFFFFFFFu, 1));
    // A refused insert must leave the first value in place, so key 5 still finds 0.
    EXPECT_FALSE(index.Insert(5, 2));
    EXPECT_EQ(index.Find(5), 0);
    EXPECT_EQ(index.Find(0xFFFFFFFFu), 1);
    EXPECT_EQ(index.Find(6), -1);
    EXPECT_EQ(index.Find(0), -1);
    index.Clear();
    EXPECT_EQ(index.Find(5), -1);
}

TEST(IdIndex, KeepsEveryKeyWhileGrowing) {
    // Keys that share their low bits, and keys that share their high bits, probe into one another.
    IdIndex index;
    for (std::int32_t i = 0; i < 5000; ++i) {
        // i + 1 stays below 65536, so shifted keys never equal unshifted ones.
        ASSERT_TRUE(index.Insert(static_cast<std::uint32_t>(i + 1) << 16, i));
        ASSERT_TRUE(index.Insert(static_cast<std::uint32_t>(i + 1), 5000 + i));
    }
    for (std::int32_t i = 0; i < 5000; ++i) {
        EXPECT_EQ(index.Find(static_cast<std::uint32_t>(i + 1) << 16), i);
        EXPECT_EQ(index.Find(static_cast<std::uint32_t>(i + 1)), 5000 + i);
    }
    EXPECT_EQ(index.Find(5001), -1);
}

}  // namespace
