/*
 * Checks small string helpers on UTF-8 text held in std::string. Reverse and Truncate work on
 * whole characters rather than bytes, so the tests spell multi-byte characters as hex escapes. The
 * other helpers replace text, escape slashes or take the last part of a path.
 */
#include "support/text/StringExtensions.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(StringExtensions, ReverseKeepsMultiByteCharactersWhole) {
    EXPECT_EQ(Extensions::Reverse(""), "");
    EXPECT_EQ(Extensions::Reverse("abc"), "cba");
    // The expected literal is split before "a" because a hex escape would otherwise take that
    // letter as another digit.
    EXPECT_EQ(Extensions::Reverse("a\xC3\xA9z\xF0\x9F\x98\x80"),
              "\xF0\x9F\x98\x80z\xC3\xA9"
              "a");
}

TEST(StringExtensions, ReplaceFirstReplacesOnlyTheFirst) {
    EXPECT_EQ(Extensions::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(Extensions::ReplaceFirst("abc", "x", "y"), "abc");
    // An empty search text matches nothing and leaves the input as it is.
    EXPECT_EQ(Extensions::ReplaceFirst("abc", "", "y"), "abc");
    EXPECT_EQ(Extensions::ReplaceFirst("abab", "ab", ""), "ab");
    // The replacement contains the search text, yet it isn't searched again.
    EXPECT_EQ(Extensions::ReplaceFirst("xab", "ab", "abab"), "xabab");
}

TEST(StringExtensions, TruncateCountsCharacters) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string expected;
    };
    // The limit counts characters: two of the three accented letters are 4 bytes, and the
    // four-byte character is dropped whole.
    const Case cases[] = {
        {"", 3, ""},
        {"hello", 0, ""},
        {"hello", 4, "hell"},
        {"hello", 5, "hello"},
        {"hello", 9, "hello"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
        {"a\xF0\x9F\x98\x80", 1, "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::Truncate(c.text, c.max), c.expected) << c.text << " " << c.max;
}

TEST(StringExtensions, EscapeSlashUsesTheDivisionSlash) {
    EXPECT_EQ(Extensions::EscapeSlash("a/b//"),
              "a\xE2\x88\x95"
              "b\xE2\x88\x95\xE2\x88\x95");
    EXPECT_EQ(Extensions::EscapeSlash("plain"), "plain");
}

TEST(StringExtensions, BaseNameIsAfterTheLastSlash) {
    EXPECT_EQ(Extensions::BaseName("levels/forest/a"), "a");
    EXPECT_EQ(Extensions::BaseName("a"), "a");
    // Nothing follows the trailing slash, so the name is empty rather than "dir".
    EXPECT_EQ(Extensions::BaseName("dir/"), "");
    EXPECT_EQ(Extensions::BaseName(""), "");
}

}  // namespace
}  // namespace support
