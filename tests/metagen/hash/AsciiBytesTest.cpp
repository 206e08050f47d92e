/*
 * Checks the reduction of UTF-8 text to one byte per UTF-16 code unit, with '?' for whatever is
 * not ASCII. TakeAsciiBytes fills the caller's span, returns the count written and moves the view
 * past the text it took, so a long text can be taken in several calls.
 */
#include "metagen/hash/AsciiBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace metagen {
namespace {

std::string Fold(std::string_view text) {
    std::array<std::uint8_t, 64> out{};
    const std::size_t count = TakeAsciiBytes(text, out);
    EXPECT_TRUE(text.empty());
    return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count)};
}

struct Case {
    const char* name;
    std::string_view utf8;
    std::string_view ascii;
};

TEST(AsciiBytes, CountsCharactersAsUtf16Does) {
    // A malformed sequence gives one '?' for each of its bytes: E2 82 gives two and ED A0 80 gives
    // three.
    const Case cases[] = {
        {"ascii", "Conf/Vec3 ~", "Conf/Vec3 ~"},
        {"two-byte character", "caf\xC3\xA9", "caf?"},
        {"three-byte character",
         "\xE2\x82\xAC"
         "5",
         "?5"},
        {"beyond the basic plane",
         "a\xF0\x9F\x98\x80"
         "b",
         "a??b"},
        {"highest character", "\xF4\x8F\xBF\xBF", "??"},
        {"stray continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"truncated sequence", "\xE2\x82", "??"},
        {"overlong encoding", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"above the highest character", "\xF4\x90\x80\x80", "????"},
    };
    for (const auto& [name, utf8, ascii] : cases) {
        EXPECT_EQ(Fold(utf8), ascii) << name;
    }
}

TEST(AsciiBytes, TakesOnlyWholeCharactersThatFit) {
    std::string_view text =
        "ab\xF0\x9F\x98\x80"
        "c";
    std::array<std::uint8_t, 4> canary{0xEE, 0, 0, 0xEE};
    // 'a' and 'b' fill the two bytes offered, and the next character stays whole in the view.
    EXPECT_EQ(TakeAsciiBytes(text, std::span(canary).subspan(1, 2)), 2u);
    EXPECT_EQ(canary, (std::array<std::uint8_t, 4>{0xEE, 'a', 'b', 0xEE}));
    EXPECT_EQ(text,
              "\xF0\x9F\x98\x80"
              "c");

    std::array<std::uint8_t, 1> one{};
    // This character needs two output bytes, so nothing is taken.
    EXPECT_EQ(TakeAsciiBytes(text, one), 0u);
    EXPECT_EQ(text.size(), 5u);
}

}  // namespace
}  // namespace metagen
