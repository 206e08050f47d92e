/*
 * Runs the built tool's `lz4 decode` on files in a temporary directory and checks its exit code,
 * its messages and the file it writes. The input is either compressed by liblz4 or spelled out
 * byte by byte. For the hand-made blocks that must decode, the game's own decoder is run first in
 * this process, so the tool is held to what the game makes of them. Failing runs must also leave
 * the output path absent or, where it names the input, leave that file as it was.
 */
#include <gtest/gtest.h>
#include <lz4.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "metagen/lz4/Lz4DecoderStream.h"
#include "support/io/MemoryStream.h"
#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

// The directory is made while the fixture is constructed and removed after the test, so tests that
// share a process, and with it the directory's name, still start with an empty one.
class Lz4Command : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string Path(const std::string& name) const { return (_dir / name).string(); }

    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    const std::filesystem::path _dir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("lz4_command_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
};

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(Lz4Command, DecodesABlockMadeByLiblz4) {
    std::string original;
    // The number makes the lines differ while the words around it repeat, which gives the
    // compressor both literals and matches. 200,000 bytes is also well past the 65,535 that an LZ4
    // match offset can reach back.
    for (int i = 0; original.size() < 200'000; ++i)
        original += "raft " + std::to_string(i % 977) + " shark\n";
    // The bound is the largest size the compressed text can take, so the compression below cannot
    // run out of room.
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(original.size()))));
    const int size = LZ4_compress_default(original.data(), block.data(), static_cast<int>(original.size()),
                                          static_cast<int>(block.size()));
    ASSERT_GT(size, 0);
    // The temporary stream closes at the end of this statement, so the whole block is on disk
    // before the tool starts.
    std::ofstream(Path("in.lz4"), std::ios::binary).write(block.data(), size);

    const ToolResult result = RunMetagen({"lz4", "decode", Path("in.lz4"), Path("out")});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 200,000 bytes.
    EXPECT_TRUE(ReadFile(Path("out")) == original);
}

TEST_F(Lz4Command, MissingInputIsAnErrorNamingIt) {
    const ToolResult result = RunMetagen({"lz4", "decode", Path("missing.lz4"), Path("out")});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find(Path("missing.lz4")), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(Path("out")));
}

TEST_F(Lz4Command, WantsBothFiles) {
    EXPECT_NE(RunMetagen({"lz4", "decode", Path("in.lz4")}).exitCode, 0);
    EXPECT_NE(RunMetagen({"lz4"}).exitCode, 0);
}

TEST_F(Lz4Command, AMalformedOrTruncatedBlockIsReportedWithItsPlaceAndWritesNothing) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> block;
        std::string fault;
    };
    // A sequence starts with a token: the high four bits count the literals, the low four the
    // match length less 4. After the literals comes a two-byte offset, low byte first. So 0x40
    // promises four literals where two follow, and 0x10, 'a', 0x01 stops after one offset byte. In
    // 0x1F the low bits are 15, which calls for extra length bytes, and 0xFF among those calls for
    // yet another.
    const std::vector<Case> cases{
        {"TruncatedLiterals",
         {0x40, 'a', 'b'},
         "the block ends inside the literals of the sequence at byte 0"},
        {"TruncatedOffset",
         {0x10, 'a', 0x01},
         "the block ends inside the match offset of the sequence at byte 0"},
        {"OffsetZero", {0x10, 'a', 0x00, 0x00, 0x10, 'b'}, "match offset 0 of the sequence at byte 0"},
        {"OffsetBeforeTheStart",
         {0x10, 'a', 0x02, 0x00, 0x10, 'b'},
         "match offset 2 of the sequence at byte 0 reaches back past the 1 bytes decoded before it"},
        {"TruncatedMatchLength", {0x1F, 'a', 0x01, 0x00, 0xFF}, "inside the match length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(Path("bad.lz4"), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.block.data()),
                   static_cast<std::streamsize>(c.block.size()));
        const ToolResult result = RunMetagen({"lz4", "decode", Path("bad.lz4"), Path("bad.out")});
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find(Path("bad.lz4") + ": not a whole LZ4 block: "), std::string::npos)
            << result.output;
        EXPECT_NE(result.output.find(c.fault), std::string::npos) << result.output;
        // The path is shared by all the cases, so a file left by one of them would fail here.
        EXPECT_FALSE(std::filesystem::exists(Path("bad.out")));
    }
}

// The bytes the game's own decoder makes of the block.
std::string GameDecodes(const std::vector<std::uint8_t>& block) {
    support::MemoryStream input{std::span<const std::uint8_t>(block)};
    metagen::Lz4DecoderStream decoder(input, static_cast<std::int64_t>(block.size()));
    std::string decoded;
    std::array<std::uint8_t, 256> chunk;
    // A read of zero bytes marks the end. Output longer than the 256-byte chunk is gathered over
    // several reads.
    for (std::size_t got = decoder.Read(chunk); got != 0; got = decoder.Read(chunk))
        decoded.append(reinterpret_cast<const char*>(chunk.data()), got);
    return decoded;
}

TEST_F(Lz4Command, DecodesEveryBlockTheGameDecodesAndWarnsOfEndingsOtherDecodersRefuse) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> block;
        std::string decoded;
        // Empty: no warning.
        std::string warning;
    };
    // 0x11, 'a', offset 1 gives one literal and a match of 1 + 4 bytes that overlaps its own
    // output: six letters. With 0x1F and the extra byte 0x02 the match is 15 + 2 + 4 = 21 bytes,
    // 22 with the literal. In the two-match case the first sequence takes a token, two literals
    // and two offset bytes, so the second starts at byte 5.
    const std::vector<Case> cases{
        {"EndsAfterAMatch",
         {0x11, 'a', 0x01, 0x00},
         "aaaaaa",
         "the block ends after the match of the sequence at byte 0, not after the literals of a last "
         "sequence"},
        {"EndsAfterALongMatch",
         {0x1F, 'a', 0x01, 0x00, 0x02},
         std::string(22, 'a'),
         "ends after the match of the sequence at byte 0"},
        {"EndsAfterASecondMatch",
         {0x20, 'a', 'b', 0x02, 0x00, 0x10, 'c', 0x01, 0x00},
         "abababccccc",
         "ends after the match of the sequence at byte 5"},
        {"Empty", {}, "", "the block is empty"},
        {"LiteralsAlone", {0x40, 'a', 'b', 'c', 'd'}, "abcd", ""},
        {"NoLiterals", {0x00}, "", ""},
        {"MatchThenLiterals", {0x21, 'a', 'b', 0x02, 0x00, 0x10, 'c'}, "abababac", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This pins the expected text to the game's decoder before the tool is compared with the
        // same text.
        ASSERT_EQ(GameDecodes(c.block), c.decoded) << "the game's decoder";
        std::ofstream(Path("in.lz4"), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.block.data()),
                   static_cast<std::streamsize>(c.block.size()));
        const ToolResult result = RunMetagen({"lz4", "decode", Path("in.lz4"), Path("out")});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(ReadFile(Path("out")), c.decoded);
        if (c.warning.empty()) {
            EXPECT_EQ(result.output.find("warning"), std::string::npos) << result.output;
        } else {
            EXPECT_NE(result.output.find("lz4 decode: warning: " + Path("in.lz4") + ": "), std::string::npos)
                << result.output;
            EXPECT_NE(result.output.find(c.warning), std::string::npos) << result.output;
            EXPECT_NE(result.output.find("other LZ4 decoders refuse it"), std::string::npos) << result.output;
        }
        // Without this the next case could pass on the output of the one before.
        std::filesystem::remove(Path("out"));
    }
}

TEST_F(Lz4Command, RefusesToWriteItsInputUnderAnyName) {
    // The block is well formed, four literals and no match, so a refusal can come only from the
    // output path.
    const std::string block{'\x40', 'a', 'b', 'c', 'd'};
    std::ofstream(Path("f"), std::ios::binary) << block;
    std::filesystem::create_symlink(Path("f"), Path("link"));
    // The link's path differs from the input's but leads to the same file, so comparing the two
    // paths as text would not be enough.
    for (const std::string& out : {Path("f"), Path("link")}) {
        const ToolResult result = RunMetagen({"lz4", "decode", Path("f"), out});
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("is the input file itself"), std::string::npos) << result.output;
        // Opening the output for writing would already have emptied the input, so its bytes are
        // checked as well as the message.
        EXPECT_EQ(ReadFile(Path("f")), block);
    }
}

}  // namespace
}  // namespace tools::testing
