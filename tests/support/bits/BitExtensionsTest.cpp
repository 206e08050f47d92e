/*
 * Checks setting, clearing and querying one bit, on 32-bit words and on 64-bit masks, by running
 * tables of bit numbers and expected masks through each operation. BitSet returns the new word,
 * while MaskSet changes its argument in place.
 */
#include "support/bits/BitExtensions.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(BitExtensions, BitNumbersWrapAtThirtyTwo) {
    struct Case {
        std::int32_t bit;
        std::uint32_t mask;
    };
    // Bit numbers count modulo 32 instead of being rejected: 33 lands on bit 1 (mask 2) and -1 on
    // bit 31.
    const Case cases[] = {{0, 1u}, {5, 0x20u}, {31, 0x80000000u}, {32, 1u}, {33, 2u}, {-1, 0x80000000u}};
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::BitSet(0, c.bit, true), c.mask) << c.bit;
        EXPECT_EQ(Extensions::BitSet(0xFFFFFFFFu, c.bit, false), ~c.mask) << c.bit;
        EXPECT_TRUE(Extensions::BitIsSet(c.mask, c.bit)) << c.bit;
        EXPECT_FALSE(Extensions::BitIsSet(~c.mask, c.bit)) << c.bit;
    }
}

TEST(BitExtensions, MaskBitsReachTheWholeSixtyFourBits) {
    struct Case {
        std::int32_t bit;
        std::uint64_t mask;
    };
    // Bits 31 and 32 would go wrong if the mask were built in 32 bits; 64 wraps round to bit 0.
    const Case cases[] = {{0, 1u},          {30, 1ull << 30}, {31, 1ull << 31},
                          {32, 1ull << 32}, {63, 1ull << 63}, {64, 1u}};
    for (const Case& c : cases) {
        std::int64_t mask = 0;
        Extensions::MaskSet(mask, c.bit, true);
        EXPECT_EQ(static_cast<std::uint64_t>(mask), c.mask) << c.bit;
        EXPECT_TRUE(Extensions::MaskIsSet(mask, c.bit)) << c.bit;
        Extensions::MaskSet(mask, c.bit, false);
        EXPECT_EQ(mask, 0) << c.bit;
        // All bits but the tested one are set here, so a query that looked at a neighbour would
        // answer true.
        EXPECT_FALSE(Extensions::MaskIsSet(-1 ^ static_cast<std::int64_t>(c.mask), c.bit)) << c.bit;
    }
}

TEST(BitExtensions, MaskSetKeepsTheOtherBits) {
    std::int64_t mask = 0b1010;
    Extensions::MaskSet(mask, 0, true);
    Extensions::MaskSet(mask, 3, false);
    EXPECT_EQ(mask, 0b0011);
}

TEST(BitExtensions, BytesAndBools) {
    EXPECT_FALSE(Extensions::ToBool(0));
    EXPECT_TRUE(Extensions::ToBool(1));
    EXPECT_TRUE(Extensions::ToBool(255));
    EXPECT_EQ(Extensions::ToByte(true), 1);
    EXPECT_EQ(Extensions::ToByte(false), 0);
}

}  // namespace
}  // namespace support
