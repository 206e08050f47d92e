// Blocks made by liblz4 decode to the original bytes.
#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>

#include <random>
#include <string>
#include <vector>

#include "DecodeAll.h"
#include "metagen/lz4/Lz4DecoderStream.h"
#include "support/io/MemoryStream.h"

namespace metagen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps the low eight bits of each draw. The generator is passed by reference, so successive calls
// continue one sequence instead of repeating it.
void AppendRandom(Bytes& out, std::size_t count, std::mt19937& random) {
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(random()));
}

// Noise with next to no repeats, which compresses to literals. As in the other generators the seed
// is fixed, and mt19937 gives the same sequence on every platform, so a failure can be reproduced.
Bytes RandomBytes(std::size_t count) {
    std::mt19937 random(1);
    Bytes bytes;
    AppendRandom(bytes, count, random);
    return bytes;
}

// Runs of one byte and short repeating patterns, so that most matches overlap their own output.
Bytes Repetitive(std::size_t count) {
    std::mt19937 random(2);
    Bytes bytes;
    while (bytes.size() < count) {
        const std::size_t period = 1 + random() % 12;
        const std::size_t start = bytes.size();
        AppendRandom(bytes, period, random);
        // Copies from the first period only: with period 3 and bytes abc it appends abcabc and so
        // on. A match for such a run has a distance shorter than its length, so the decoder must
        // read bytes it has just written.
        for (std::size_t i = 0, repeat = random() % 3000; i < repeat; ++i)
            bytes.push_back(bytes[start + i % period]);
    }
    // The last run usually overshoots, so the excess is cut to reach exactly `count`.
    bytes.resize(count);
    return bytes;
}

// Draws from a small vocabulary with a newline after about one word in four, which gives many
// short matches at varied distances.
Bytes TextLike(std::size_t count) {
    static const char* const WORDS[] = {"raft",  "shark", "board", "cup",    "hook",  "rope", "\"id\": ",
                                        "level", "coins", "wave",  "island", "{\n  ", ",\n",  "true"};
    std::mt19937 random(3);
    Bytes bytes;
    while (bytes.size() < count) {
        const std::string word = WORDS[random() % std::size(WORDS)];
        bytes.insert(bytes.end(), word.begin(), word.end());
        bytes.push_back(random() % 4 == 0 ? '\n' : ' ');
    }
    bytes.resize(count);
    return bytes;
}

// Random pieces of 128 to 700 bytes (long literal runs) between repeats of earlier text.
Bytes LongLiterals(std::size_t count) {
    std::mt19937 random(4);
    const Bytes text = TextLike(4096);
    Bytes bytes;
    while (bytes.size() < count) {
        // Literal lengths from 15 up need extension bytes after the token, and from 270 up more
        // than one; 128 to 699 covers both.
        AppendRandom(bytes, 128 + random() % 572, random);
        const std::size_t from = random() % 2048;
        // Stays inside the 4096 bytes of text: the start is at most 2047 and the length at most
        // 615, so the end is at most 2662.
        bytes.insert(bytes.end(), text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(from + 16 + random() % 600));
    }
    bytes.resize(count);
    return bytes;
}

// A piece of 2000 bytes repeated after about 63 KiB of noise: its match reaches back close to 64 KiB.
Bytes FarMatches() {
    std::mt19937 random(5);
    Bytes piece;
    AppendRandom(piece, 2000, random);
    Bytes bytes = piece;
    // The noise is 63495 bytes, so the second copy starts at 65495. That distance is 40 below
    // 65535, the largest offset an LZ4 match can express.
    AppendRandom(bytes, 65535 - 2000 - 40, random);
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    bytes.push_back('!');
    return bytes;
}

// Joins four equal quarters of different character, so one block switches between literals, short
// matches and overlapping ones. The result has exactly `count` bytes only if that is a multiple of
// 4.
Bytes Mixed(std::size_t count) {
    Bytes bytes;
    for (const auto& part :
         {TextLike(count / 4), RandomBytes(count / 4), Repetitive(count / 4), LongLiterals(count / 4)}) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

enum class Compressor { Fast, High };

Bytes Compress(const Bytes& original, Compressor compressor) {
    // LZ4_compressBound gives the worst-case size, so even noise fits and a result of 0 would mean
    // a real failure.
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(original.size()))));
    const auto* source = reinterpret_cast<const char*>(original.data());
    auto* destination = reinterpret_cast<char*>(block.data());
    const int size = static_cast<int>(original.size());
    const int capacity = static_cast<int>(block.size());
    const int written = compressor == Compressor::Fast
                            ? LZ4_compress_default(source, destination, size, capacity)
                            : LZ4_compress_HC(source, destination, size, capacity, LZ4HC_CLEVEL_MAX);
    EXPECT_GT(written, 0);
    // Drops the unused tail, which the decoder would otherwise take for more of the block.
    block.resize(static_cast<std::size_t>(written));
    return block;
}

// Holds a function instead of bytes, so the data is generated inside the running test and the
// parameter stays cheap to copy.
struct Corpus {
    const char* name;
    Bytes (*make)();
};

const Corpus CORPORA[] = {
    {"random", [] { return RandomBytes(150'000); }},
    {"repetitive", [] { return Repetitive(200'000); }},
    {"text", [] { return TextLike(150'000); }},
    {"long_literals", [] { return LongLiterals(150'000); }},
    {"far_matches", FarMatches},
    {"mixed_large", [] { return Mixed(600'000); }},
};

// gtest finds these overloads through the argument's namespace; without them it would print a
// parameter as raw bytes.
void PrintTo(const Corpus& corpus, std::ostream* out) {
    *out << corpus.name;
}
void PrintTo(Compressor compressor, std::ostream* out) {
    *out << (compressor == Compressor::Fast ? "fast" : "high");
}

class Lz4Interop : public testing::TestWithParam<std::tuple<Corpus, Compressor>> {};

TEST_P(Lz4Interop, DecodesToTheOriginalWithAnyReadSizes) {
    const auto& [corpus, compressor] = GetParam();
    const Bytes original = corpus.make();
    const Bytes block = Compress(original, compressor);
    // One decoder serves all inputs and patterns, so a Reset that left state behind from the
    // previous block would show up as wrong output.
    Lz4DecoderStream decoder;
    for (const bool inMemory : testing_lz4::INPUT_IN_MEMORY) {
        for (const auto& pattern : testing_lz4::READ_PATTERNS) {
            const auto input = testing_lz4::InputOf(block, inMemory);
            decoder.Reset(*input, static_cast<std::int64_t>(block.size()));
            const Bytes decoded = testing_lz4::DecodeAll(decoder, pattern);
            ASSERT_EQ(decoded.size(), original.size())
                << "reads of " << pattern.front() << ", in memory " << inMemory;
            // Compares inside EXPECT_TRUE so that a mismatch does not make gtest print both
            // buffers.
            EXPECT_TRUE(decoded == original) << "reads of " << pattern.front() << ", in memory " << inMemory;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpora, Lz4Interop,
                         testing::Combine(testing::ValuesIn(CORPORA),
                                          testing::Values(Compressor::Fast, Compressor::High)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Compressor::Fast ? "_fast" : "_high");
                         });

// The far piece must come out as a match, or the case would not test what it says.
TEST(Lz4Interop, FarMatchCaseReallyMatchesFarBack) {
    const Bytes original = FarMatches();
    // Noise does not shrink, so only the repeated 2000 bytes can save space. Length bytes cost
    // roughly 265, which leaves a saving of over 1700 if the match is found and none if it is not.
    EXPECT_LT(Compress(original, Compressor::High).size(), original.size() - 1500);
}

// Every truncation of a block decodes to a prefix of the original, never to other bytes.
TEST(Lz4Interop, TruncatedBlocksDecodeToPrefixes) {
    const Bytes original = Mixed(4000);
    const Bytes block = Compress(original, Compressor::High);
    std::size_t previous = 0;
    Lz4DecoderStream decoder;
    // Includes both ends: length 0 is an empty input and the last one the whole block, which is
    // why `previous` must equal the full size after the loop.
    for (std::size_t length = 0; length <= block.size(); ++length) {
        const auto input = testing_lz4::InputOf(std::span<const std::uint8_t>(block).first(length), true);
        decoder.Reset(*input);
        const Bytes decoded = testing_lz4::DecodeAll(decoder, testing_lz4::READ_PATTERNS[1]);
        // Has to come before the comparison, since std::equal reads as many bytes from `original`
        // as were decoded.
        ASSERT_LE(decoded.size(), original.size()) << length;
        ASSERT_TRUE(std::equal(decoded.begin(), decoded.end(), original.begin())) << length;
        // A longer cut may never yield less output than a shorter one.
        ASSERT_GE(decoded.size(), previous) << length;
        previous = decoded.size();
        // Decodes the same cut through the input chunk, which must stop at the same byte as
        // decoding in place.
        const auto streamed = testing_lz4::InputOf(std::span<const std::uint8_t>(block).first(length), false);
        decoder.Reset(*streamed);
        ASSERT_EQ(testing_lz4::DecodeAll(decoder, testing_lz4::READ_PATTERNS[1]), decoded) << length;
    }
    EXPECT_EQ(previous, original.size());
}

}  // namespace
}  // namespace metagen
