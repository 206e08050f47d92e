/*
 * Checks CRC-32 results against known values, against zlib and against each other. The one-call
 * forms over bytes and streams must agree with the chain of BeginHash, any number of AddHash calls
 * and FinalizeHash, which carries the register between pieces. Random inputs come from fixed
 * seeds, so a failure repeats.
 */
#include "metagen/hash/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string_view>
#include <vector>

#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"

namespace metagen {
namespace {

// The span points into the text's own storage, so the text must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& value : bytes) value = static_cast<std::uint8_t>(random());
    return bytes;
}

std::uint32_t Zlib(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

struct CheckValue {
    std::string_view text;
    std::uint32_t crc;
};

TEST(Crc32, GivesTheStandardCheckValues) {
    // Empty input gives 0 because the final inversion undoes the all-ones start.
    const CheckValue cases[] = {{"", 0u}, {"123456789", 0xCBF43926u}, {"abc", 0x352441C2u}};
    for (const auto& [text, crc] : cases) {
        EXPECT_EQ(Crc32::Compute(AsBytes(text)), crc) << '"' << text << '"';
    }
}

TEST(Crc32, EqualsZlibOnEveryLengthAndAlignment) {
    // The longest piece ends at byte 7 + 1000 = 1007, just inside the 1008 bytes.
    const auto bytes = RandomBytes(1008, 7);
    for (std::size_t length = 0; length <= 1000; ++length) {
        for (std::size_t start = 0; start < 8; ++start) {
            const auto piece = std::span(bytes).subspan(start, length);
            ASSERT_EQ(Crc32::Compute(piece), Zlib(piece)) << "length " << length << " start " << start;
        }
    }
}

TEST(Crc32, SeedContinuesAnEarlierComputation) {
    const auto bytes = RandomBytes(777, 3);
    const auto head = std::span(bytes).first(300);
    const auto tail = std::span(bytes).subspan(300);
    // A finished CRC is the complement of the register, so ~ recovers the state that the tail must
    // continue from. Passing the CRC itself as the seed would start the tail from a different
    // state.
    EXPECT_EQ(Crc32::Compute(~Crc32::Compute(head), tail), Crc32::Compute(bytes));
    EXPECT_EQ(Crc32::FinalizeHash(Crc32::AddHash(Crc32::AddHash(Crc32::BeginHash(), head), tail)),
              Crc32::Compute(bytes));
}

TEST(Crc32, ComputesOtherPolynomials) {
    constexpr std::uint32_t CASTAGNOLI = 0x82F63B78u;
    // The polynomial is given in reflected form, lowest bit first, and 0xE3069283 is the
    // well-known CRC-32C value for these nine digits.
    EXPECT_EQ(Crc32::Compute(CASTAGNOLI, Crc32::DEFAULT_SEED, AsBytes("123456789")), 0xE3069283u);
    const auto bytes = RandomBytes(100, 5);
    EXPECT_EQ(Crc32::Compute(Crc32::DEFAULT_POLYNOMIAL, 0x12345678u, bytes),
              Crc32::Compute(0x12345678u, bytes));
}

TEST(Crc32, StreamFormsReadFromThePositionToTheEnd) {
    constexpr std::uint32_t CASTAGNOLI = 0x82F63B78u;
    // Lengths around the stream's chunk size, so that a lost or repeated chunk shows.
    for (const std::size_t length : {0u, 1u, 4095u, 4096u, 4097u, 10000u}) {
        // The ten extra bytes lie before the starting position, so a form that rewound the stream
        // would hash them too and miss the expected value.
        const auto bytes = RandomBytes(length + 10, static_cast<std::uint32_t>(length));
        const auto rest = std::span(bytes).subspan(10);
        support::MemoryStream stream{std::span<const std::uint8_t>(bytes)};
        stream.SetPosition(10);
        EXPECT_EQ(Crc32::Compute(stream), Crc32::Compute(rest)) << length;
        EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size()));
        // Each computation leaves the stream at its end, so the position must be set back before
        // the next one, which would otherwise find nothing to read.
        stream.SetPosition(10);
        EXPECT_EQ(Crc32::Compute(0x0u, stream), Crc32::Compute(0x0u, rest)) << length;
        stream.SetPosition(10);
        EXPECT_EQ(Crc32::Compute(CASTAGNOLI, 0x1u, stream), Crc32::Compute(CASTAGNOLI, 0x1u, rest)) << length;
    }
}

// A stream that only goes forward and knows no length, as a decoder is.
class ForwardOnlyStream final : public support::Stream {
public:
    explicit ForwardOnlyStream(std::span<const std::uint8_t> bytes) : _inner(bytes) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return false; }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return _inner.Read(buffer); }
    void Write(std::span<const std::uint8_t>) override { throw support::NotSupportedError("Write"); }
    // Throwing here, and in Length, makes the test fail if the computation asks where it is or how
    // much is left instead of simply reading on.
    std::int64_t Position() const override { throw support::NotSupportedError("Position"); }
    void SetPosition(std::int64_t) override { throw support::NotSupportedError("SetPosition"); }
    std::int64_t Length() const override { throw support::NotSupportedError("Length"); }
    void SetLength(std::int64_t) override { throw support::NotSupportedError("SetLength"); }

private:
    support::MemoryStream _inner;
};

TEST(Crc32, StreamThatCannotSeekIsReadToItsEnd) {
    const auto bytes = RandomBytes(10000, 8);
    ForwardOnlyStream stream{bytes};
    EXPECT_EQ(Crc32::Compute(stream), Crc32::Compute(bytes));
}

TEST(Crc32, AddsValuesLowestByteFirst) {
    // The two values 1 and 2 laid out as four bytes each, lowest byte first.
    const std::uint8_t bytes[] = {0x01, 0, 0, 0, 0x02, 0, 0, 0};
    EXPECT_EQ(Crc32::CalcChecksum(1, 2), 0x0381177Cu);
    EXPECT_EQ(Crc32::CalcChecksum(1, 2), Crc32::Compute(bytes));
    std::uint32_t byByte = Crc32::BeginHash();
    // 0x12345678 split lowest byte first; adding the bytes singly must reach the same register as
    // adding the whole value.
    for (const std::uint8_t value : {0x78, 0x56, 0x34, 0x12}) {
        byByte = Crc32::AddHash(byByte, value);
    }
    EXPECT_EQ(Crc32::AddHash(Crc32::BeginHash(), std::uint32_t{0x12345678u}), byByte);
}

TEST(Crc32, WritesBigEndianBytes) {
    // Highest byte first, the reverse of the order in which AddHash takes a value.
    EXPECT_EQ(Crc32::UInt32ToBigEndianBytes(0xCBF43926u),
              (std::array<std::uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
}

}  // namespace
}  // namespace metagen
