/*
 * Checks the encoding of code points as UTF-8 and the walking of encoded text by whole characters.
 * Append writes bytes to a string, while NextCharacter and PrefixLength answer byte offsets into
 * one.
 */
#include "support/text/Utf8.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(Utf8, AppendEncodesEachLengthBoundary) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    // The first and last code points of each encoded length, from one byte to four.
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(Utf8::Append(out, c.codePoint));
        EXPECT_EQ(out, c.bytes) << static_cast<std::uint32_t>(c.codePoint);
    }
}

TEST(Utf8, AppendRefusesWhatUtf8CannotHold) {
    for (char32_t codePoint : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        // The "k" shows that a refused code point leaves the existing text alone. Surrogates (D800
        // to DFFF) and values above 10FFFF are refused.
        std::string out = "k";
        EXPECT_FALSE(Utf8::Append(out, codePoint));
        EXPECT_EQ(out, "k");
    }
}

TEST(Utf8, CharactersKeepTheirContinuationBytes) {
    const std::string text = "a\xC3\xA9\xE2\x88\x95\xF0\x9F\x98\x80z";  // a é ∕ 😀 z
    EXPECT_EQ(Utf8::NextCharacter(text, 0), 1u);
    EXPECT_EQ(Utf8::NextCharacter(text, 1), 3u);
    EXPECT_EQ(Utf8::NextCharacter(text, 3), 6u);
    EXPECT_EQ(Utf8::NextCharacter(text, 6), 10u);
    // Four characters take 1 + 2 + 3 + 4 = 10 bytes; a count beyond the text stops at its end.
    EXPECT_EQ(Utf8::PrefixLength(text, 4), 10u);
    EXPECT_EQ(Utf8::PrefixLength(text, 50), text.size());
    EXPECT_EQ(Utf8::NextCharacter(text, text.size()), text.size());
}

TEST(Utf8, StrayContinuationBytesAtTheStartStandAlone) {
    const std::string text = "\x80\x80x";
    // With no lead byte before them, the two 0x80 bytes count as one character each.
    EXPECT_EQ(Utf8::PrefixLength(text, 1), 1u);
    EXPECT_EQ(Utf8::PrefixLength(text, 2), 2u);
}

}  // namespace
}  // namespace support
