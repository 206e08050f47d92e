/*
 * Checks the CRC ids made from text, bytes, streams and files, and the file check that compares a
 * CRC with an expected value. The narrower ids are the low bits of the 32-bit CRC. The file tests
 * share a fixture that writes a small file and clears the log around each test.
 */
#include "metagen/hash/Hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "metagen/hash/Crc32.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"
#include "support/log/Log.h"

namespace metagen {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Hash, MasksIdsFromTheCrc) {
    EXPECT_EQ(Hash::CRC32("abc"), 0x352441C2u);
    // 0x352441C2 keeps its low 28 bits, 0x052441C2, which is 86262210; its low 20 bits, 0x441C2,
    // are 278978.
    EXPECT_EQ(Hash::CRC28("abc"), 86262210u);
    EXPECT_EQ(Hash::CRC20("abc"), 278978u);
    EXPECT_EQ(Hash::CRC28("ConfVec3"), 171493995u);
    EXPECT_EQ(Hash::CRC32(AsBytes("abc")), 0x352441C2u);
    EXPECT_EQ(Hash::CRC28(AsBytes("abc")), 86262210u);
    EXPECT_EQ(Hash::CRC20(AsBytes("abc")), 278978u);
}

// Texts longer than the hash's 512-byte buffer, with a character beyond the basic plane (two
// replacement bytes) placed on each side of the buffer's edge.
TEST(Hash, HashesLongTextsAcrossItsBufferEdge) {
    // With 510 the two '?' end exactly at the edge, with 511 only one byte is left for them, and
    // with 512 they open the next fill.
    for (std::size_t before = 508; before <= 514; ++before) {
        const std::string text = std::string(before, 'x') + "\xF0\x9F\x98\x80" + std::string(700, 'y');
        const std::string ascii = std::string(before, 'x') + "??" + std::string(700, 'y');
        EXPECT_EQ(Hash::CRC32(text), Crc32::Compute(AsBytes(ascii))) << before;
    }
}

TEST(Hash, HashesAStreamFromItsPosition) {
    support::MemoryStream stream{AsBytes("--123456789")};
    stream.SetPosition(2);
    EXPECT_EQ(Hash::CRC32(stream), 0xCBF43926u);
}

class HashFile : public testing::Test {
protected:
    void SetUp() override {
        // The log history outlives a single test, so lines left by an earlier one would break the
        // checks for an empty history.
        support::Log::Reset();
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test reads it.
        std::ofstream(_path, std::ios::binary) << "123456789";
    }
    void TearDown() override {
        std::filesystem::remove(_path);
        support::Log::Reset();
    }

    // The process id keeps test processes running side by side from sharing one file.
    const std::string _path =
        (std::filesystem::temp_directory_path() / ("hash_file_" + std::to_string(::getpid()))).string();
};

TEST_F(HashFile, ComputesTheWholeFile) {
    EXPECT_EQ(Hash::CRC32File(_path), 0xCBF43926u);
}

TEST_F(HashFile, MissingFileThrowsNamingThePath) {
    const std::string missing = _path + ".missing";
    try {
        Hash::CRC32File(missing);
        FAIL() << "no error";
    } catch (const support::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
}

TEST_F(HashFile, CheckPassesSilently) {
    EXPECT_TRUE(Hash::CheckFileCRC32(_path, 0xCBF43926u));
    EXPECT_EQ(support::Log::GetHistory(), "");
}

TEST_F(HashFile, CheckMismatchLogsBothValues) {
    EXPECT_FALSE(Hash::CheckFileCRC32(_path, 7u));
    const std::string expectedLine = "File CRC32 error: " + _path + " 3421780262 VS 7\n";
    const std::string& history = support::Log::GetHistory();
    // Without this, a shorter history would make the unsigned subtraction below wrap around.
    ASSERT_GE(history.size(), expectedLine.size());
    EXPECT_EQ(history.substr(history.size() - expectedLine.size()), expectedLine) << history;
}

TEST_F(HashFile, CheckOfMissingFileFailsWithoutLogging) {
    EXPECT_FALSE(Hash::CheckFileCRC32(_path + ".missing", 0u));
    EXPECT_EQ(support::Log::GetHistory(), "");
}

}  // namespace
}  // namespace metagen
