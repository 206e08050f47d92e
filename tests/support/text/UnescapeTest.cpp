#include "support/text/Unescape.h"

#include <gtest/gtest.h>

#include "support/log/Log.h"
#include "support/log/PlatformLog.h"

namespace support {
namespace {

class UnescapeTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override { Log::Reset(); }
};

TEST_F(UnescapeTest, EscapesBecomeTheirCharacters) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The pair D83D DE00 joins into one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. An
    // octal escape takes at most three digits, so \1012 is "A" then "2", and \777 (511) keeps its
    // low eight bits, 255. \c keeps the low five bits of the next character: "[" is 0x5B and gives
    // 0x1B.
    const Case cases[] = {
        {"plain", "plain"},
        {R"(a\nb\tc\rd)", "a\nb\tc\rd"},
        {R"(\a\b\v\f\e)", "\a\b\v\f\x1B"},
        {R"(\\ \" \. \/ \*)", R"(\ " . / *)"},
        {R"(\x41\x7a)", "Az"},
        {R"(\u00e9\u2215)", "\xC3\xA9\xE2\x88\x95"},
        {R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
        {R"(\101\0)", std::string("A\0", 2)},
        {R"(\1012)", "A2"},
        {R"(\777)", "\xC3\xBF"},
        {R"(\cA\c[\c_\ca)", "\x01\x1B\x1F\x01"},
        {"\\\xC3\xA9", "\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::Unescape(c.text), c.expected) << c.text;
    EXPECT_EQ(Log::GetHistory(), "");
}

TEST_F(UnescapeTest, FailureLogsAnErrorAndAnswersQuestionMarks) {
    PlatformLog::Capture platform;
    const std::string bad[] = {R"(tail\)", R"(\q)",     R"(\8)",     R"(\_)",      R"(\x4)", R"(\xZZ)",
                               R"(\u12)",  R"(\uD83D)", R"(\uDE00)", R"(\uD83Dx)", R"(\c1)", R"(\c)"};
    for (const std::string& text : bad) {
        Log::Reset();
        std::string errorLine;
        // The handler refers to this pass's errorLine, so each pass installs a new one.
        Log::on_error = [&](const std::string& line) { errorLine = line; };
        EXPECT_EQ(Extensions::Unescape(text), "???") << text;
        const std::string expected = "Could not unescape string '" + text + "'\n";
        // Only the end is compared, which leaves the log free to put something before the message.
        EXPECT_TRUE(errorLine.ends_with(expected)) << errorLine;
        EXPECT_TRUE(Log::GetHistory().ends_with(expected)) << text;
    }
    EXPECT_TRUE(platform.Lines().empty());
}

TEST_F(UnescapeTest, UnescapeNameKeepsAtMostMaxCharacters) {
    // The limit counts characters, not bytes: two characters are kept here, and they take three
    // bytes.
    EXPECT_EQ(Extensions::UnescapeName(R"(\u00e9t\u00e9)", 2), "\xC3\xA9t");
    EXPECT_EQ(Extensions::UnescapeName(R"(ab\n)", 10), "ab\n");
    EXPECT_EQ(Extensions::UnescapeName(R"(\q)", 2), "??");
}

}  // namespace
}  // namespace support
