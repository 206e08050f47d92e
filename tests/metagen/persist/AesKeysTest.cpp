/*
 * Loads the two AES key texts from JSON deployment settings and checks which settings are accepted
 * and how rejected ones are reported. Files are written to a temporary directory and read back
 * through LoadFromFile, while Checked is given the values directly together with a name for their
 * origin. Each rejection must be a DeploymentSettingsError that names the source and the problem.
 */
#include "metagen/persist/AesKeys.h"

#include <gtest/gtest.h>

#include "support/io/TemporaryDirectory.h"

namespace metagen {
namespace {

using support::testing::TemporaryDirectory;
using support::testing::WriteText;

TEST(AesKeys, TheShippedDeploymentSettingsHoldTwoValidKeys) {
    const AesKeys keys = AesKeys::LoadFromFile(DW_SHIPPED_DEPLOYMENT_FILE);
    EXPECT_EQ(keys.SaltKey.size(), 16u);
    EXPECT_EQ(keys.VIKey.size(), 16u);
    EXPECT_NE(keys.SaltKey, keys.VIKey);
}

TEST(AesKeys, LoadsBothKeysAndIgnoresOtherSettings) {
    TemporaryDirectory temp;
    // The second key is 16 characters of punctuation, so the rule is about length and ASCII, not
    // about letters and digits. PRIVACY_URL stands for settings that the loader passes over.
    WriteText(temp / "deployment.json",
              R"({"PRIVACY_URL": "https://x", "SaltKey": "0123456789abcdef", "VIKey": "~!@#$%^&*()_+{}|"})");
    const AesKeys keys = AesKeys::LoadFromFile(temp / "deployment.json");
    EXPECT_EQ(keys.SaltKey, "0123456789abcdef");
    EXPECT_EQ(keys.VIKey, "~!@#$%^&*()_+{}|");
}

struct BadSettings {
    std::string content;  // empty: no file at all
    std::string expected;
};

class AesKeysRejects : public ::testing::TestWithParam<BadSettings> {};

TEST_P(AesKeysRejects, NamingTheFileAndTheKey) {
    TemporaryDirectory temp;
    const std::string path = temp / "deployment.json";
    // Empty content leaves the path without a file, which is how the case expecting "No such file"
    // comes about; an empty file is not tested.
    if (!GetParam().content.empty()) WriteText(path, GetParam().content);
    try {
        AesKeys::LoadFromFile(path);
        FAIL() << "accepted " << GetParam().content;
    } catch (const DeploymentSettingsError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("deployment settings '" + path + "': "), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
}

// The rows go from a missing file through bad JSON and missing or mistyped keys to wrong lengths.
// In the last row, 14 ASCII characters and the two bytes of é make 16 bytes, so the length is
// right and the ASCII rule has to reject it, at index 14, counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Files, AesKeysRejects,
    ::testing::Values(BadSettings{"", "No such file"}, BadSettings{"{\"SaltKey\": ", "not JSON"},
                      BadSettings{"[1]", "expected a JSON object, got array"},
                      BadSettings{R"({"VIKey": "0123456789abcdef"})", "missing \"SaltKey\""},
                      BadSettings{R"({"SaltKey": "0123456789abcdef"})", "missing \"VIKey\""},
                      BadSettings{R"({"SaltKey": 12, "VIKey": "0123456789abcdef"})",
                                  "\"SaltKey\" must be a text, got number"},
                      BadSettings{R"({"SaltKey": "0123456789abcde", "VIKey": "0123456789abcdef"})",
                                  "\"SaltKey\" must be 16 ASCII characters, got 15 bytes"},
                      BadSettings{R"({"SaltKey": "0123456789abcdef", "VIKey": "0123456789abcdefg"})",
                                  "\"VIKey\" must be 16 ASCII characters, got 17 bytes"},
                      BadSettings{
                          "{\"SaltKey\": \"0123456789abcdef\", \"VIKey\": \"0123456789abcd\xC3\xA9\"}",
                          "\"VIKey\" must be 16 ASCII characters, byte 14 is 0xC3"}));

TEST(AesKeys, CheckedNamesItsOrigin) {
    EXPECT_NO_THROW(AesKeys::Checked("0123456789abcdef", "fedcba9876543210", "command line"));
    try {
        AesKeys::Checked("short", "fedcba9876543210", "command line");
        FAIL();
    } catch (const DeploymentSettingsError& error) {
        // The origin text takes the place that the file path has in messages from LoadFromFile.
        // The whole message is compared, so any rewording has to be made here too.
        EXPECT_STREQ(error.what(), "command line: \"SaltKey\" must be 16 ASCII characters, got 5 bytes");
    }
}

}  // namespace
}  // namespace metagen
