/*
 * Checks percent-encoding in both directions, with a space written as "+".
 */
#include "support/text/UrlEncoding.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(UrlEncoding, EncodeKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(UrlEncode("aZ09-._~"), "aZ09-._~");
    // A literal "+" has to become %2B, because a bare "+" decodes to a space.
    EXPECT_EQ(UrlEncode("a b&c=d?e#f+g%h/"), "a+b%26c%3Dd%3Fe%23f%2Bg%25h%2F");
    EXPECT_EQ(UrlEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(UrlEncode(std::string("\0", 1)), "%00");
}

TEST(UrlEncoding, DecodeIsTheInverseAndForgivesBrokenEscapes) {
    EXPECT_EQ(UrlDecode("a+b%26c%3dd%C3%A9"), "a b&c=d\xC3\xA9");
    // An incomplete or non-hex escape passes through unchanged, and decoding goes on after it.
    EXPECT_EQ(UrlDecode("100%"), "100%");
    EXPECT_EQ(UrlDecode("%4"), "%4");
    EXPECT_EQ(UrlDecode("%zz%41"), "%zzA");
    // The round trip includes empty text, a zero byte and a byte that is not UTF-8.
    for (const std::string& text : {std::string(), std::string("x y+z&%/\xC3\xA9"), std::string("\0\xFF", 2)})
        EXPECT_EQ(UrlDecode(UrlEncode(text)), text);
}

}  // namespace
}  // namespace support
