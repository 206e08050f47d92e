/*
 * Checks a static ring of three byte buffers that Get hands out in turn as views. Tests step the
 * ring with extra Get calls to come back to a chosen buffer, then look at its address, size and
 * bytes. Ring position, buffer sizes and the statistic outlast a test, so the fixture resets them
 * before and after.
 */
#include "support/pool/TempBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace support {
namespace {

class TempBufferTest : public ::testing::Test {
protected:
    void SetUp() override { TempBuffer::Reset(); }
    void TearDown() override { TempBuffer::Reset(); }
};

TEST_F(TempBufferTest, TheFourthGetReturnsTheFirstBuffer) {
    const auto first = TempBuffer::Get(10);
    const auto second = TempBuffer::Get(10);
    const auto third = TempBuffer::Get(10);
    EXPECT_NE(first.data(), second.data());
    EXPECT_NE(second.data(), third.data());
    EXPECT_NE(first.data(), third.data());
    EXPECT_EQ(TempBuffer::Get(10).data(), first.data());
    // The fifth call goes on to the second buffer, and calling without a size advances the ring
    // just the same.
    EXPECT_EQ(TempBuffer::Get().data(), second.data());
}

TEST_F(TempBufferTest, BuffersStartAt512AndGrowToExactlyTheSizeKeepingTheirBytes) {
    const auto small = TempBuffer::Get(1);
    EXPECT_EQ(small.size(), TempBuffer::INITIAL_SIZE);
    std::fill(small.begin(), small.end(), std::uint8_t{0xAB});
    // Two calls pass over the other buffers, so the next Get returns to the one filled above.
    TempBuffer::Get();
    TempBuffer::Get();

    const auto grown = TempBuffer::Get(1000);
    EXPECT_EQ(grown.size(), 1000u);
    // Growing from 512 to 1000 keeps bytes 0 to 511 and sets bytes 512 to 999 to zero.
    EXPECT_TRUE(std::all_of(grown.begin(), grown.begin() + 512, [](std::uint8_t b) { return b == 0xAB; }));
    EXPECT_TRUE(std::all_of(grown.begin() + 512, grown.end(), [](std::uint8_t b) { return b == 0; }));

    TempBuffer::Get();
    TempBuffer::Get();
    EXPECT_EQ(TempBuffer::Get(600).size(), 1000u) << "a buffer never shrinks";
}

TEST_F(TempBufferTest, StatsRecordTheLargestBufferHandedOut) {
    EXPECT_EQ(TempBuffer::stats_max_buf, 0u);
    TempBuffer::Get(100);
    // The statistic records the size of the buffer, not of the request: asking for 100 counts as
    // 512. The later request for 2000 doesn't lower the 4096.
    EXPECT_EQ(TempBuffer::stats_max_buf, 512u);
    TempBuffer::Get(4096);
    TempBuffer::Get(2000);
    EXPECT_EQ(TempBuffer::stats_max_buf, 4096u);
}

TEST_F(TempBufferTest, CleanupZeroesAllThreeAndKeepsTheRingsPlace) {
    for (int i = 0; i < 3; ++i) {
        const auto buffer = TempBuffer::Get(700);
        std::fill(buffer.begin(), buffer.end(), std::uint8_t{1});
    }
    // This takes the first buffer and leaves the ring at the second. After Cleanup the loop
    // therefore sees the second, third and first, so the address matches at i == 2.
    const auto nextBefore = TempBuffer::Get().data();
    TempBuffer::Cleanup();
    for (int i = 0; i < 3; ++i) {
        const auto buffer = TempBuffer::Get();
        EXPECT_EQ(buffer.size(), 700u);
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0; }));
        if (i == 2) {
            EXPECT_EQ(buffer.data(), nextBefore);
        }
    }
}

TEST_F(TempBufferTest, ReleaseLargeGivesBackOnlyBuffersAboveTheSizeAndKeepsTheRingsPlace) {
    const auto large = TempBuffer::Get(1 << 20);
    const auto middle = TempBuffer::Get(4096);
    TempBuffer::Get(1);
    const std::size_t before = TempBuffer::HeldBytes();
    TempBuffer::ReleaseLarge(4096);
    // The middle buffer is exactly 4096 bytes, not above the size, so it stays. The large one
    // falls back to 512 bytes, which lowers the total by 1048576 - 512 = 1048064.
    EXPECT_EQ(TempBuffer::HeldBytes(), before - (1 << 20) + TempBuffer::INITIAL_SIZE);
    EXPECT_EQ(TempBuffer::Get().size(), TempBuffer::INITIAL_SIZE) << "the ring went on at its first buffer";
    EXPECT_EQ(TempBuffer::Get().data(), middle.data());
    // This view refers to storage that was given back, so it must not be read any more.
    static_cast<void>(large);
}

TEST_F(TempBufferTest, ResetStartsOver) {
    const auto buffer = TempBuffer::Get(2048);
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{3});
    TempBuffer::Get();
    TempBuffer::Reset();
    EXPECT_EQ(TempBuffer::stats_max_buf, 0u);
    for (int i = 0; i < 3; ++i) {
        const auto fresh = TempBuffer::Get();
        EXPECT_EQ(fresh.size(), TempBuffer::INITIAL_SIZE);
        EXPECT_TRUE(std::all_of(fresh.begin(), fresh.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

}  // namespace
}  // namespace support
