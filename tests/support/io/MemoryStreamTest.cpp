/*
 * Checks a stream over memory in its forms: one that owns and grows its bytes, one attached to
 * fixed memory, and a read-only view. Together the tests fix what happens at the edges: past the
 * end, past the capacity, after closing and when the length changes.
 */
#include "support/io/MemoryStream.h"

#include <gtest/gtest.h>

#include <array>

#include "support/io/IoErrors.h"

namespace support {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

TEST(MemoryStream, WritesGrowAndReadsStopAtTheEnd) {
    MemoryStream stream;
    stream.Write(Bytes({1, 2, 3}));
    // Three bytes are written, so moving to 5 leaves bytes 3 and 4 as a gap.
    stream.SetPosition(5);
    stream.Write(Bytes({9}));  // the gap reads as zeros
    EXPECT_EQ(stream.ToVector(), Bytes({1, 2, 3, 0, 0, 9}));

    stream.SetPosition(4);
    std::array<std::uint8_t, 8> out{};
    // From position 4 of 6 a read of eight gives two bytes; a short read is no error, and 0 or -1
    // marks the end.
    EXPECT_EQ(stream.Read(out), 2u);
    EXPECT_EQ(out[1], 9);
    EXPECT_EQ(stream.Read(out), 0u);
    EXPECT_EQ(stream.ReadByte(), -1);
}

TEST(MemoryStream, AttachedMemoryHasAFixedCapacity) {
    std::array<std::uint8_t, 6> canary{0xEE, 0, 0, 0, 0, 0xEE};
    // The stream gets the middle four bytes and starts with length 0, so a fifth byte would hit
    // the 0xEE behind them.
    MemoryStream stream{std::span<std::uint8_t>(canary).subspan(1, 4), 0};
    stream.Write(Bytes({1, 2, 3, 4}));
    EXPECT_THROW(stream.WriteByte(5), NotSupportedError);
    EXPECT_EQ(canary, (std::array<std::uint8_t, 6>{0xEE, 1, 2, 3, 4, 0xEE}));
}

TEST(MemoryStream, ReadOnlyAndClosedStreamsRefuse) {
    const auto data = Bytes({7, 8});
    MemoryStream stream{std::span<const std::uint8_t>(data)};
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_THROW(stream.WriteByte(1), NotSupportedError);
    std::array<std::uint8_t, 2> out{};
    EXPECT_NO_THROW(stream.ReadExactly(out));
    // The first call used up both bytes, and unlike Read this one does not accept fewer.
    EXPECT_THROW(stream.ReadExactly(out), EndOfStreamError);
    stream.Close();
    EXPECT_THROW(stream.Position(), InvalidOperationError);
}

TEST(MemoryStream, SetLengthTruncatesAndClampsThePosition) {
    MemoryStream stream(Bytes({1, 2, 3, 4}));
    stream.SetPosition(4);
    stream.SetLength(2);
    EXPECT_EQ(stream.Position(), 2);
    stream.SetLength(3);
    // The byte regained by growing is 0, not the 3 that stood there before the cut.
    EXPECT_EQ(stream.ToVector(), Bytes({1, 2, 0}));
}

}  // namespace
}  // namespace support
