#include <gtest/gtest.h>
#include <lz4.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

class Lz4Command : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string Path(const std::string& name) const { return (_dir / name).string(); }

    const std::filesystem::path _dir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("lz4_command_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(Lz4Command, DecodesABlockMadeByLiblz4) {
    std::string original;
    for (int i = 0; original.size() < 200'000; ++i)
        original += "raft " + std::to_string(i % 977) + " shark\n";
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(original.size()))));
    const int size = LZ4_compress_default(original.data(), block.data(), static_cast<int>(original.size()),
                                          static_cast<int>(block.size()));
    ASSERT_GT(size, 0);
    std::ofstream(Path("in.lz4"), std::ios::binary).write(block.data(), size);

    const ToolResult result = RunMetagen({"lz4", "decode", Path("in.lz4"), Path("out")});
    EXPECT_EQ(result.exitCode, 0) << result.output;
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

}  // namespace
}  // namespace tools::testing
