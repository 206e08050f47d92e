/*
 * Runs the tool's crc32 command on a text, a file and piped input, and checks the printed checksum
 * or the refusal. Each call goes through RunMetagen, which answers the exit code and the output
 * together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

class Crc32Command : public ::testing::Test {
protected:
    // The content is the usual CRC-32 check text, whose checksum is CBF43926.
    void SetUp() override { std::ofstream(_file, std::ios::binary) << "123456789"; }
    void TearDown() override { std::filesystem::remove(_file); }

    const std::string _file =
        (std::filesystem::temp_directory_path() / ("crc32_command_" + std::to_string(::getpid()))).string();
};

// One call of the tool: its arguments, what it can read as input, and the exact line it must
// print.
struct Case {
    std::initializer_list<std::string> arguments;
    std::string input;
    std::string printed;
};

TEST_F(Crc32Command, PrintsDecimalAndHex) {
    // A file name of "-" reads the input instead. Fewer bits keep the low end of the full
    // checksum: "abc" gives 352441C2, and its low 20 bits are 441C2, or 278978. The hex form is
    // padded to eight digits at every width.
    const Case cases[] = {
        {{"crc32", "--text", "123456789"}, "", "3421780262 0xCBF43926\n"},
        {{"crc32", _file}, "", "3421780262 0xCBF43926\n"},
        {{"crc32", "-"}, "abc", "891568578 0x352441C2\n"},
        {{"crc32", "--bits", "32", "--text", "abc"}, "", "891568578 0x352441C2\n"},
        {{"crc32", "--bits", "28", "--text", "ConfVec3"}, "", "171493995 0x0A38CA6B\n"},
        {{"crc32", "--bits", "20", "-"}, "abc", "278978 0x000441C2\n"},
        // The text's non-ASCII character hashes as '?'.
        {{"crc32", "--text", "caf\xC3\xA9"}, "", "3288582138 0xC403C7FA\n"},
    };
    for (const auto& [arguments, input, printed] : cases) {
        const ToolResult result = RunMetagen(arguments, input);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output, printed);
    }
}

TEST_F(Crc32Command, MissingFileIsAnErrorNamingIt) {
    // The fixture creates only _file, so the path with the added ending does not exist.
    const ToolResult result = RunMetagen({"crc32", _file + ".missing"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find(_file + ".missing"), std::string::npos) << result.output;
}

TEST_F(Crc32Command, RejectsOtherWidthsNamingTheValue) {
    const ToolResult result = RunMetagen({"crc32", "--bits", "31", "--text", "abc"});
    EXPECT_NE(result.exitCode, 0);
    // Only the refused value is looked for, so the rest of the message may be reworded.
    EXPECT_NE(result.output.find("31"), std::string::npos) << result.output;
}

// Neither no input nor a file together with a text is accepted.
TEST_F(Crc32Command, WantsExactlyOneInput) {
    EXPECT_NE(RunMetagen({"crc32"}).exitCode, 0);
    EXPECT_NE(RunMetagen({"crc32", _file, "--text", "abc"}).exitCode, 0);
}

}  // namespace
}  // namespace tools::testing
