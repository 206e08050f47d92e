#include "metagen/msgpack/Utf8.h"

#include <gtest/gtest.h>

using metagen::MsgPack::IsValidUtf8;
using metagen::MsgPack::SanitizeUtf8;

TEST(Utf8, SanitizeReplacesEachMaximalIllFormedPart) {
    struct Case {
        std::string input, expected;
    };
    const std::string R = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\x80", R},
        {"a\xC3", "a" + R},  // cut after the lead byte
        {"\xE2\x82", R},     // cut after two of three bytes: one replacement
        {"\xE2\x82z", R + "z"},
        {"\xC0\xAF", R + R},                  // overlong "/"
        {"\xE0\x80\x80", R + R + R},          // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},          // the surrogate U+D800
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
        {"\xF5", R},
        {"\xFF\xFE", R + R},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SanitizeUtf8(c.input), c.expected) << c.input;
        EXPECT_EQ(IsValidUtf8(c.input), c.input == c.expected) << c.input;
        EXPECT_TRUE(IsValidUtf8(SanitizeUtf8(c.input)));
    }
}
