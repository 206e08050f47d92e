/*
 * Checks two static strings that Get and Concat hand out alternately by reference. A result stays
 * valid until its buffer comes round again, two calls later, so the tests count calls to know
 * which buffer they hold. The fixture resets the ring so that these counts start from the same
 * place.
 */
#include "support/pool/TempStringBuffer.h"

#include <gtest/gtest.h>

namespace support {
namespace {

class TempStringBufferTest : public ::testing::Test {
protected:
    void SetUp() override { TempStringBuffer::Reset(); }
    void TearDown() override { TempStringBuffer::Reset(); }
};

TEST_F(TempStringBufferTest, TwoBuffersAlternateAndComeBackEmpty) {
    std::string& first = TempStringBuffer::Get();
    first = "left over";
    std::string& second = TempStringBuffer::Get();
    EXPECT_NE(&first, &second);
    std::string& third = TempStringBuffer::Get();
    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(third.empty());
}

TEST_F(TempStringBufferTest, ConcatJoinsTwoThreeOrFourTexts) {
    EXPECT_EQ(TempStringBuffer::Concat("a", "b"), "ab");
    EXPECT_EQ(TempStringBuffer::Concat("a", "", "c"), "ac");
    EXPECT_EQ(TempStringBuffer::Concat("Level", std::string("3"), "/", "x"), "Level3/x");
}

TEST_F(TempStringBufferTest, ConcatKeepsItsCapacityInSteadyState) {
    const std::string& built = TempStringBuffer::Concat(std::string(300, 'x'), "y");
    const char* storage = built.data();
    // Steps past the other buffer, so that the next Concat reuses the one that already has room
    // for 301 characters and needs no new storage.
    TempStringBuffer::Get();
    EXPECT_EQ(TempStringBuffer::Concat("short", "er").data(), storage);
}

TEST_F(TempStringBufferTest, ConcatMayTakeAnEarlierResultEvenFromTheBufferItReuses) {
    const std::string& first = TempStringBuffer::Concat("ab", "cd");          // buffer 0
    const std::string& second = TempStringBuffer::Concat("ef", "gh");         // buffer 1
    // The first argument lives in the buffer being written, so its text must survive until it has
    // been joined.
    const std::string& third = TempStringBuffer::Concat(first, "-", second);  // buffer 0 again
    EXPECT_EQ(&third, &first);
    EXPECT_EQ(third, "abcd-efgh");
    // Here both arguments point into the reused buffer, one of them at an offset: "fgh" and "efgh"
    // give "fghefgh".
    const std::string& fourth =
        TempStringBuffer::Concat(std::string_view(second).substr(1), second);  // buffer 1
    EXPECT_EQ(fourth, "fghefgh");
}

}  // namespace
}  // namespace support
