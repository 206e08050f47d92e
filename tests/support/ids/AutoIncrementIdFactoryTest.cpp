/*
 * Checks a counter of ids: NextId raises it and returns the new value, PeekId shows it unchanged,
 * and Recognize lifts it to a given id if that is higher.
 */
#include "support/ids/AutoIncrementIdFactory.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(AutoIncrementIdFactory, IdsStartAtOne) {
    AutoIncrementIdFactory ids;
    EXPECT_EQ(ids.PeekId(), 0u);
    EXPECT_EQ(ids.NextId(), 1u);
    EXPECT_EQ(ids.NextId(), 2u);
    EXPECT_EQ(ids.PeekId(), 2u);
}

TEST(AutoIncrementIdFactory, RecognizeOnlyRaisesTheCounter) {
    AutoIncrementIdFactory ids;
    ids.Recognize(10);
    EXPECT_EQ(ids.NextId(), 11u);
    // The counter stands at 11; dropping to 3 would hand out 4 to 11 again.
    ids.Recognize(3);
    EXPECT_EQ(ids.PeekId(), 11u);
    ids.Recognize(11);
    EXPECT_EQ(ids.NextId(), 12u);
}

TEST(AutoIncrementIdFactory, ResetStartsOverAndFactoriesAreApart) {
    AutoIncrementIdFactory a, b;
    a.Recognize(50);
    EXPECT_EQ(b.NextId(), 1u);
    a.Reset();
    EXPECT_EQ(a.NextId(), 1u);
}

}  // namespace
}  // namespace support
