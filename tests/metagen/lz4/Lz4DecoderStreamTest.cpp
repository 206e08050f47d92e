/*
 * Runs the LZ4 decoder on small blocks built by hand and checks its output, how far it moves its
 * input, and its errors. Most tests wrap a block in an input stream, drain the decoder with
 * DecodeAll and compare the bytes. The decoder reads from the caller's stream, given at
 * construction or by Reset, so that stream must live as long as the reads.
 */
#include "metagen/lz4/Lz4DecoderStream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "DecodeAll.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"

namespace metagen {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Counting(std::size_t count) {
    Bytes bytes(count);
    // Values run from 0 to 250 and start over. That period does not divide 128 or 256, so a chunk
    // of such a size that is lost or repeated changes the bytes.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

struct Block {
    const char* name;
    Bytes compressed;
    Bytes decoded;
};

std::vector<Block> HandwrittenBlocks() {
    const Bytes lit125 = Counting(125);
    const Bytes lit271 = Counting(271);
    // A token's high four bits count the literals and its low four bits hold the match length less
    // 4. A value of 15 in either is extended by further bytes, up to and including the first below
    // 255: F0 FF 01 means 15 + 255 + 1 = 271 literals. The offset follows the literals, low byte
    // first. So 11 'a' 01 00 is one literal and a match of 1 + 4 = 5 at offset 1, six times 'a'. A
    // truncated block yields what it can and then ends without an error.
    return {
        {"empty", {}, {}},
        {"literals only", {0x40, 'a', 'b', 'c', 'd'}, Text("abcd")},
        {"match longer than its offset", {0x11, 'a', 0x01, 0x00}, Text("aaaaaa")},
        {"match then last literals", {0x40, 'a', 'b', 'c', 'd', 0x04, 0x00, 0x10, 'z'}, Text("abcdabcdz")},
        {"truncated literal run", {0x50, 'a', 'b'}, Text("ab")},
        {"truncated match offset", {0x14, 'a', 0x01}, Text("a")},
        {"extended literal length of 0", Concat({{0xF0, 0x00}, Counting(15)}), Counting(15)},
        {"literal run past the input chunk", Concat({{0xF0, 0xFF, 0x01}, lit271}), lit271},
        {"extended match length", {0x1F, 'a', 0x01, 0x00, 0xFF, 0x05}, Bytes(1 + 15 + 4 + 255 + 5, 'a')},
        // 2 token bytes + 125 literals put the offset's first byte last in the 128-byte input chunk.
        {"match offset split across input chunks", Concat({{0xF0, 125 - 15}, lit125, {125, 0x00, 0x10, 'y'}}),
         Concat({lit125, Bytes(lit125.begin(), lit125.begin() + 4), Text("y")})},
        // Offset 0 reaches back the whole window, which holds zeros in a new decoder.
        {"offset zero", {0x10, 'a', 0x00, 0x00}, Concat({Text("a"), Bytes(4, 0)})},
    };
}

TEST(Lz4DecoderStream, DecodesHandwrittenBlocksWithAnyReadSizes) {
    for (const auto& block : HandwrittenBlocks()) {
        for (const bool inMemory : testing_lz4::INPUT_IN_MEMORY) {
            for (const auto& pattern : testing_lz4::READ_PATTERNS) {
                // Decoding moves the input along, so each pattern needs a fresh one.
                const auto input = testing_lz4::InputOf(block.compressed, inMemory);
                Lz4DecoderStream decoder(*input);
                EXPECT_EQ(testing_lz4::DecodeAll(decoder, pattern), block.decoded)
                    << block.name << ", reads of " << pattern.front() << ", in memory " << inMemory;
            }
        }
    }
}

TEST(Lz4DecoderStream, ReadByteGivesMinusOneAtTheEnd) {
    const Bytes block{0x20, 'h', 'i'};
    support::MemoryStream input{std::span<const std::uint8_t>(block)};
    Lz4DecoderStream decoder(input);
    EXPECT_EQ(decoder.ReadByte(), 'h');
    EXPECT_EQ(decoder.ReadByte(), 'i');
    EXPECT_EQ(decoder.ReadByte(), -1);
    // Asking again after the end gives the end again.
    EXPECT_EQ(decoder.ReadByte(), -1);
}

TEST(Lz4DecoderStream, EmptyReadConsumesNothing) {
    const Bytes block{0x20, 'h', 'i'};
    support::MemoryStream input{std::span<const std::uint8_t>(block)};
    Lz4DecoderStream decoder(input);
    // Zero here does not mean the end of the block, as the following ReadByte shows.
    EXPECT_EQ(decoder.Read({}), 0u);
    EXPECT_EQ(input.Position(), 0);
    EXPECT_EQ(decoder.ReadByte(), 'h');
}

// The limit holds for the input chunk and for long literal runs read straight into the caller's
// buffer alike, and the input is left just past the bytes taken.
TEST(Lz4DecoderStream, TakesNoMoreInputThanItsLimit) {
    const Bytes literals = Counting(300);
    // The length bytes add up to 15 + 255 + 30 = 300 literals, more than the limit lets through.
    const Bytes block = Concat({{0xF0, 0xFF, 300 - 15 - 255}, literals, Text("after the limit")});
    // The token and two length bytes use 3 of these, which leaves 200 literals.
    constexpr std::int64_t LIMIT = 203;
    for (const auto& pattern : testing_lz4::READ_PATTERNS) {
        support::MemoryStream input{std::span<const std::uint8_t>(block)};
        Lz4DecoderStream decoder(input, LIMIT);
        EXPECT_EQ(testing_lz4::DecodeAll(decoder, pattern),
                  Bytes(literals.begin(), literals.begin() + LIMIT - 3))
            << "reads of " << pattern.front();
        // A caller can therefore go on to read whatever follows the block from the same stream.
        EXPECT_EQ(input.Position(), LIMIT);
    }
}

TEST(Lz4DecoderStream, NegativeLimitTakesNoInput) {
    const Bytes block{0x20, 'h', 'i'};
    support::MemoryStream input{std::span<const std::uint8_t>(block)};
    // A negative limit acts as zero: the first read reports the end and the input does not move.
    Lz4DecoderStream decoder(input, -5);
    EXPECT_EQ(decoder.ReadByte(), -1);
    EXPECT_EQ(input.Position(), 0);
}

TEST(Lz4DecoderStream, ResetStartsAFreshBlockMidway) {
    const Bytes first = Concat({{0xF0, 0xFF, 0x01}, Counting(271)});
    // One 'b', a match of five more at offset 1, then the literals 'e' and 'f'.
    const Bytes second{0x11, 'b', 0x01, 0x00, 0x20, 'e', 'f'};
    support::MemoryStream firstInput{std::span<const std::uint8_t>(first)};
    support::MemoryStream secondInput{std::span<const std::uint8_t>(second)};
    Lz4DecoderStream decoder(firstInput);
    std::array<std::uint8_t, 3> start{};
    // Only 3 of the 271 literals are taken, so the reset comes in the middle of a literal run.
    ASSERT_EQ(decoder.Read(start), 3u);

    // Any literals still owed or input still buffered from the first block would come out ahead of
    // the b's.
    decoder.Reset(secondInput);
    EXPECT_EQ(testing_lz4::DecodeAll(decoder, testing_lz4::READ_PATTERNS[0]), Text("bbbbbbef"));
}

TEST(Lz4DecoderStream, ReadWithoutInputIsAnInvalidOperation) {
    std::array<std::uint8_t, 4> out{};
    Lz4DecoderStream neverReset;
    EXPECT_THROW(neverReset.Read(out), support::InvalidOperationError);

    const Bytes block{0x40, 'a', 'b', 'c', 'd'};
    support::MemoryStream input{std::span<const std::uint8_t>(block)};
    Lz4DecoderStream closed(input);
    closed.Close();
    EXPECT_THROW(closed.Read(out), support::InvalidOperationError);
    // Closing is not final: a reset makes the decoder usable again. The refused read took no
    // input, so all four literals are still there.
    closed.Reset(input);
    EXPECT_EQ(closed.Read(out), 4u);
}

TEST(Lz4DecoderStream, IsAReadOnlyForwardStream) {
    // No input is set, so none of these answers may depend on having one.
    Lz4DecoderStream decoder;
    EXPECT_TRUE(decoder.CanRead());
    EXPECT_FALSE(decoder.CanWrite());
    EXPECT_FALSE(decoder.CanSeek());
    EXPECT_NO_THROW(decoder.Flush());
    const std::uint8_t byte = 0;
    EXPECT_THROW(decoder.Write({&byte, 1}), support::NotSupportedError);
    EXPECT_THROW(decoder.Position(), support::NotSupportedError);
    EXPECT_THROW(decoder.SetPosition(0), support::NotSupportedError);
    EXPECT_THROW(decoder.Length(), support::NotSupportedError);
    EXPECT_THROW(decoder.SetLength(0), support::NotSupportedError);
}

}  // namespace
}  // namespace metagen

namespace metagen {

TEST(Lz4DecoderStream, MatchesOfEveryShortOffsetAndLengthRepeatTheirPeriod) {
    // Literals 1..offset, a match at that offset, then 30 last literals: input enough that the
    // quick path takes the match. Checked against a byte-by-byte copy, read whole and byte by byte.
    for (std::uint8_t offset = 1; offset <= 20; ++offset) {
        // 18 is the longest match a token holds by itself, 14 + 4; a longer one would need length
        // bytes.
        for (std::uint8_t length = 4; length <= 18; ++length) {
            // The literal count equals the offset, so the match starts at the first literal.
            // Offset 20 puts 15 in the token and 5 in the extra byte.
            Bytes block{static_cast<std::uint8_t>(std::min<int>(offset, 15) << 4 | (length - 4))};
            if (offset >= 15) block.push_back(static_cast<std::uint8_t>(offset - 15));
            Bytes expected;
            for (std::uint8_t i = 1; i <= offset; ++i) expected.push_back(i);
            block.insert(block.end(), expected.begin(), expected.end());
            // The offset in two bytes, then a token with no match and 15 + 15 = 30 literals.
            block.insert(block.end(), {offset, 0x00, 0xF0, 15});
            // Indexing from the growing end lets a match read its own output: after 1, 2 an offset
            // of 2 and a length of 5 add 1, 2, 1, 2, 1.
            for (std::uint8_t i = 0; i < length; ++i) expected.push_back(expected[expected.size() - offset]);
            // 0xEE is outside the literals' range of 1 to 20, so a copy that runs too far or stops
            // short shows.
            const Bytes tail(30, 0xEE);
            block.insert(block.end(), tail.begin(), tail.end());
            expected.insert(expected.end(), tail.begin(), tail.end());
            for (const bool inMemory : testing_lz4::INPUT_IN_MEMORY) {
                for (const auto& pattern : testing_lz4::READ_PATTERNS) {
                    const auto input = testing_lz4::InputOf(block, inMemory);
                    Lz4DecoderStream decoder(*input, static_cast<std::int64_t>(block.size()));
                    EXPECT_EQ(testing_lz4::DecodeAll(decoder, pattern), expected)
                        << "offset " << int(offset) << " length " << int(length) << " reads of " << pattern[0]
                        << ", in memory " << inMemory;
                }
            }
        }
    }
}

}  // namespace metagen
