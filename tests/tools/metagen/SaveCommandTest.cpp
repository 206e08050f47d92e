/*
 * Tests save encode and save decode through files, from JSON to an encrypted save and back. The
 * fixture puts a valid in.json into a new directory for each test. Some tests cross-check the tool
 * against Persister, writing with one and reading with the other, to pin down which keys are in
 * use. The parameterised suite goes through the failures and matches a part of each message.
 */
#include <gtest/gtest.h>

#include "metagen/persist/Persister.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/FileSystem.h"
#include "support/io/TemporaryDirectory.h"
#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

using support::testing::TemporaryDirectory;
using support::testing::WriteText;

// A save document as decode prints it: every field, in sync order, indented by two.
constexpr const char* DOCUMENT = R"({
  "local": {
    "ext_id": "ext-1",
    "player": {
      "id": 42,
      "name": "Ann\u00e9"
    },
    "items": [
      {
        "id": 1,
        "proto_id": 200,
        "amount": -3
      }
    ]
  },
  "remote": {
    "ext_id": "",
    "player": {
      "id": 0,
      "name": ""
    },
    "items": []
  }
}
)";

class SaveCommand : public ::testing::Test {
protected:
    // Runs before each test, with a directory of its own, so a test may overwrite or add files
    // freely.
    void SetUp() override { WriteText(temp / "in.json", DOCUMENT); }
    TemporaryDirectory temp;
};

TEST_F(SaveCommand, EncodeThenDecodeGivesTheDocumentBack) {
    const ToolResult encoded =
        RunMetagen({"save", "encode", temp / "in.json", "-o", temp / "kek", "--secret", "s3"});
    ASSERT_EQ(encoded.exitCode, 0) << encoded.output;
    // 28 is the size of the MessagePack form: 22 bytes for the outer array header and the local
    // half, 6 for the nearly empty remote half. The file itself holds whole 16-byte AES blocks,
    // hence 32.
    EXPECT_EQ(encoded.output, "OK, 28 bytes\n");
    EXPECT_EQ(support::FileSystem::ReadAll(temp / "kek").size(), 32u);

    const ToolResult decoded = RunMetagen({"save", "decode", temp / "kek", "--secret", "s3"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.output;
    // nlohmann writes the non-ASCII letter as UTF-8, which is the same document.
    std::string expected = DOCUMENT;
    // DOCUMENT is a raw string, so the escape is six literal characters, replaced here by the two
    // bytes of the letter.
    expected.replace(expected.find("\\u00e9"), 6, "\xC3\xA9");
    EXPECT_EQ(decoded.output, expected);
}

TEST_F(SaveCommand, UsesTheShippedDeploymentKeysByDefault) {
    // No key option is given. The file is then read back with the keys of the shipped
    // deployment.json, which works only if the tool used the same ones.
    ASSERT_EQ(RunMetagen({"save", "encode", temp / "in.json", "-o", temp / "kek", "--secret", "s3"}).exitCode,
              0);
    game::DataSave save;
    const metagen::PersistError loaded = metagen::Persister::LoadFromFile(
        save, temp / "kek", "s3",
        metagen::AesKeys::LoadFromFile(DW_SOURCE_DIR "/assets/config/deployment.json"));
    ASSERT_TRUE(loaded.IsOk()) << loaded;
    EXPECT_EQ(save.local->player.id, 42u);
}

TEST_F(SaveCommand, KeyOverridesReplaceTheDeploymentKeys) {
    const metagen::AesKeys keys = metagen::testing::TestKeys();
    // Written by Persister itself with the test keys, so the tool can read the file only when it
    // is given those keys.
    ASSERT_TRUE(metagen::Persister::SaveToFile(game::DataSave{}, temp / "kek", "s3", keys).IsOk());
    const ToolResult decoded = RunMetagen({"save", "decode", temp / "kek", "--secret", "s3", "--salt-key",
                                           keys.SaltKey, "--vi-key", keys.VIKey});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.output;
    // The same two keys, now as a settings file, to cover the second way of passing them.
    WriteText(temp / "deployment.json",
              R"({"SaltKey": ")" + keys.SaltKey + R"(", "VIKey": ")" + keys.VIKey + R"("})");
    EXPECT_EQ(RunMetagen({"save", "decode", temp / "kek", "--secret", "s3", "--deployment",
                          temp / "deployment.json"})
                  .exitCode,
              0);
    // Without overrides the same file must be unreadable; this shows that the two successes above
    // came from the keys that were passed in.
    EXPECT_NE(RunMetagen({"save", "decode", temp / "kek", "--secret", "s3"}).exitCode, 0);
}

// One failing command line. The command is a plain function pointer, so the lambdas below cannot
// capture anything and receive the directory as an argument.
struct Failure {
    const char* name;
    // Runs the tool in a directory that holds in.json, kek (written from it with secret s3),
    // malformed.json and broken.json.
    ToolResult (*run)(const TemporaryDirectory& temp);
    // A fragment looked for anywhere in the output, which leaves out the parts that change between
    // runs, such as the temporary directory.
    std::string printed;
};

// Adds a parameter to the existing fixture, so in.json is prepared here as well.
class SaveCommandFails : public SaveCommand, public ::testing::WithParamInterface<Failure> {};

TEST_P(SaveCommandFails, PrintsWhatWentWrongAndExitsNonZero) {
    // Must succeed first: a missing kek would make the decoding cases fail for the wrong reason.
    ASSERT_EQ(RunMetagen({"save", "encode", temp / "in.json", "-o", temp / "kek", "--secret", "s3"}).exitCode,
              0);
    // Valid JSON with a number where ext_id needs a string, so the fault is found while the record
    // is read and not by the parser.
    WriteText(temp / "malformed.json", R"({"local": {"ext_id": 5}})");
    // Cut off after 10 characters, which is why the parser reports column 11.
    WriteText(temp / "broken.json", R"({"local": )");
    const ToolResult result = GetParam().run(temp);
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(GetParam().printed), std::string::npos) << result.output;
    // Only the encoding cases name this path; for the decoding ones it holds anyway.
    EXPECT_FALSE(support::FileSystem::Exists(temp / "out")) << "a failed encode writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCommandFails,
    ::testing::Values(
        Failure{"WrongSecret",
                [](const TemporaryDirectory& t) {
                    // A wrong secret is not recognised as such: decryption yields bytes that are
                    // not a valid document, and the MessagePack reader is what reports it.
                    return RunMetagen({"save", "decode", t / "kek", "--secret", "other"});
                },
                "DATA_ERR(MsgPackDataReader read error: "},
        Failure{"EmptySecretDecoding",
                [](const TemporaryDirectory& t) {
                    // Loading and saving word this message differently, so each case spells out
                    // its own text exactly.
                    return RunMetagen({"save", "decode", t / "kek", "--secret", ""});
                },
                "NO_SECRET(Sekret is empty)"},
        Failure{"EmptySecretEncoding",
                [](const TemporaryDirectory& t) {
                    return RunMetagen({"save", "encode", t / "in.json", "-o", t / "out", "--secret", ""});
                },
                "NO_SECRET(secret is empty)"},
        Failure{"MissingFile",
                [](const TemporaryDirectory& t) {
                    // The end of the path and the bracket after it, since the directory in front
                    // differs on every run.
                    return RunMetagen({"save", "decode", t / "missing", "--secret", "s3"});
                },
                "/missing)"},
        Failure{"MalformedRecord",
                [](const TemporaryDirectory& t) {
                    return RunMetagen(
                        {"save", "encode", t / "malformed.json", "-o", t / "out", "--secret", "s3"});
                },
                "malformed.json: DataGame.ext_id at /local/ext_id: "},
        Failure{
            "BrokenJson",
            [](const TemporaryDirectory& t) {
                return RunMetagen({"save", "encode", t / "broken.json", "-o", t / "out", "--secret", "s3"});
            },
            "broken.json: parse error at line 1, column 11"},
        Failure{"ShortSaltKey",
                [](const TemporaryDirectory& t) {
                    // The message begins with where the key came from, here the command line
                    // rather than a settings file.
                    return RunMetagen({"save", "decode", t / "kek", "--secret", "s3", "--salt-key", "short"});
                },
                "command line: \"SaltKey\" must be 16 ASCII characters, got 5 bytes"},
        Failure{"MissingDeployment",
                [](const TemporaryDirectory& t) {
                    return RunMetagen(
                        {"save", "decode", t / "kek", "--secret", "s3", "--deployment", t / "none.json"});
                },
                "deployment settings '"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tools::testing
