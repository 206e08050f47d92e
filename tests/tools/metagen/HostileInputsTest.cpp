/*
 * Runs the built tool against awkward input files. The parameterised suite crosses each kind of
 * hostile file with the table of file-reading commands: it makes the file, notes what is at its
 * path, runs the command, then checks the exit code, the message, the input and the output path.
 * The other two tests cover where the save secret may come from and which source wins, and how
 * msgpack dump prints very deep nesting.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "metagen/persist/Persister.h"
#include "support/io/HostileFiles.h"
#include "support/io/TemporaryDirectory.h"
#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

using support::testing::HostileCase;
using support::testing::HostileFile;
using support::testing::TemporaryDirectory;
using support::testing::WriteText;

// Every input file of the tool: the command reading `path` (in a directory holding in.json, a
// valid save document), the limit of that kind of file, and whether it is parsed as JSON.
struct ToolInput {
    const char* name;
    // A command that writes an output file sends it to "out" in the given directory, because that
    // is the path the test looks at afterwards.
    std::function<ToolResult(const TemporaryDirectory&, const std::string& path)> run;
    // Handed to MakeHostileFile so the file can be built around this command's own limit.
    // SaveDecode takes it from Persister; the others are literals here and have to follow the tool
    // when its limits change.
    std::uint64_t maxBytes;
    bool json;
};

// The 64-bit type carries over to the products below, such as 256 * MIB = 268435456.
constexpr std::uint64_t MIB = 1u << 20;

const std::vector<ToolInput>& ToolInputs() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<ToolInput> inputs{
        {"SaveEncode",
         [](const auto& t, const std::string& p) {
             return RunMetagen({"save", "encode", p, "-o", t / "out", "--secret", "s"});
         },
         64 * MIB, true},
        {"SaveDecode",
         [](const auto&, const std::string& p) {
             return RunMetagen({"save", "decode", p, "--secret", "s"});
         },
         metagen::Persister::MAX_SAVE_FILE_BYTES, false},
        {"SecretFile",
         [](const auto& t, const std::string& p) {
             // The hostile file is the secret here, while in.json is valid, so a refusal cannot be
             // blamed on the document.
             return RunMetagen({"save", "encode", t / "in.json", "-o", t / "out", "--secret-file", p});
         },
         4096, false},
        {"BundlePack",
         [](const auto& t, const std::string& p) {
             return RunMetagen({"bundle", "pack", p, "-o", t / "out"});
         },
         64 * MIB, true},
        {"BundleDump",
         [](const auto&, const std::string& p) {
             return RunMetagen({"bundle", "dump", p});
         },
         256 * MIB, false},
        {"BundleGet",
         [](const auto&, const std::string& p) {
             return RunMetagen({"bundle", "get", p, "1"});
         },
         256 * MIB, false},
        {"MsgpackDump",
         [](const auto&, const std::string& p) {
             return RunMetagen({"msgpack", "dump", p});
         },
         64 * MIB, false},
        {"Lz4Decode",
         [](const auto& t, const std::string& p) {
             return RunMetagen({"lz4", "decode", p, t / "out"});
         },
         64 * MIB, false},
    };
    return inputs;
}

const char* SAVE_JSON = R"({"local": {"ext_id": "", "player": {"id": 0, "name": ""}, "items": []},
                            "remote": {"ext_id": "", "player": {"id": 0, "name": ""}, "items": []}})";

class HostileToolInput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileToolInput, EveryInputIsRefusedNamingItWritesNothingAndLeavesItAsItWas) {
    for (const ToolInput& input : ToolInputs()) {
        // Deep nesting is built as JSON, so it says nothing about commands that read other
        // formats.
        if (GetParam().kind == HostileFile::NestedTooDeep && !input.json) continue;
        SCOPED_TRACE(input.name);
        // A new directory for each command, so an "out" left by one cannot be mistaken for the
        // work of the next.
        TemporaryDirectory temp;
        WriteText(temp / "in.json", SAVE_JSON);
        const std::string path = temp / "hostile";
        support::testing::MakeHostileFile(GetParam().kind, path, input.maxBytes);
        // Taken before the run, to be compared with the same description afterwards.
        const std::string was = support::testing::WhatIsAt(path);
        const ToolResult result = input.run(temp, path);
        EXPECT_NE(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find(path), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(GetParam().errorFragment), std::string::npos) << result.output;
        EXPECT_EQ(support::testing::WhatIsAt(path), was);
        // "none" is the description of a path with nothing there. Commands that only print meet
        // this trivially.
        EXPECT_EQ(support::testing::WhatIsAt(temp / "out"), "none");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileToolInput, ::testing::ValuesIn(support::testing::HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveSecret, ComesFromAFileOrTheEnvironmentAsWellAsFromTheCommandLine) {
    TemporaryDirectory temp;
    WriteText(temp / "in.json", SAVE_JSON);
    // The file ends in a newline, yet the decode below passes the secret without one, so the tool
    // must not count the newline as part of the secret.
    WriteText(temp / "secret", "s3cret\n");
    ASSERT_EQ(
        RunMetagen({"save", "encode", temp / "in.json", "-o", temp / "kek", "--secret-file", temp / "secret"})
            .exitCode,
        0);
    EXPECT_EQ(RunMetagen({"save", "decode", temp / "kek", "--secret", "s3cret"}).exitCode, 0);
    ::setenv("METAGEN_SAVE_SECRET", "s3cret", 1);
    // No secret option is given; the tool inherits the variable from this process.
    const ToolResult fromEnvironment = RunMetagen({"save", "decode", temp / "kek"});
    ::setenv("METAGEN_SAVE_SECRET", "other", 1);
    // The variable now holds a wrong secret, so success shows that the file option wins over the
    // environment. The variable is removed right afterwards, since the run without any secret
    // depends on its absence.
    const ToolResult overridden =
        RunMetagen({"save", "decode", temp / "kek", "--secret-file", temp / "secret"});
    ::unsetenv("METAGEN_SAVE_SECRET");
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.output;
    EXPECT_EQ(overridden.exitCode, 0) << overridden.output;

    const ToolResult none = RunMetagen({"save", "decode", temp / "kek"});
    EXPECT_NE(none.exitCode, 0);
    EXPECT_NE(none.output.find("no password: give --secret-file FILE, set METAGEN_SAVE_SECRET"),
              std::string::npos)
        << none.output;
    EXPECT_NE(RunMetagen({"save", "decode", temp / "kek", "--secret", "a", "--secret-file", temp / "secret"})
                  .exitCode,
              0);
}

TEST(MsgpackDump, PrintsDeepNestingInOutputLinearInTheInput) {
    TemporaryDirectory temp;
    constexpr std::size_t LEVELS = 5000;
    // 0x91 opens an array of one element, so this is 5000 arrays inside one another, with nil
    // (0xC0) in the innermost.
    std::string document(LEVELS, '\x91');
    document += '\xc0';
    WriteText(temp / "deep.msgpack", document);
    const ToolResult result = RunMetagen({"msgpack", "dump", temp / "deep.msgpack"});
    ASSERT_EQ(result.exitCode, 0) << result.output.substr(0, 200);
    // The limit is 80 characters for each of the 5001 lines, 400080 in all. Indenting every level
    // by two more spaces would take about 25 million.
    EXPECT_LT(result.output.size(), (LEVELS + 1) * 80);
    // The first line takes 11 characters, the second 13, and the last one is the start of the
    // third line's indent.
    EXPECT_EQ(result.output.substr(0, 25), "FixArray 1\n  FixArray 1\n ");
    // The innermost value sits 5000 levels deep but is indented by exactly 64 spaces, the depth of
    // level 32: the indent stops growing there.
    EXPECT_NE(result.output.find("\n" + std::string(64, ' ') + "Nil\n"), std::string::npos);
}

}  // namespace
}  // namespace tools::testing
