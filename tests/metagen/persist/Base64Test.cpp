/*
 * Runs the Base64 codec in both directions over known pairs, then hands the decoder malformed text
 * and expects a CipherError for each one. Plain texts become byte vectors first, because the
 * encoder takes bytes and the decoder returns them.
 */
#include "metagen/persist/Base64.h"

#include <gtest/gtest.h>

#include "metagen/persist/CipherError.h"

namespace metagen {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648, section 10.
    const std::vector<std::pair<std::string, std::string>> vectors{{"", ""},
                                                                   {"f", "Zg=="},
                                                                   {"fo", "Zm8="},
                                                                   {"foo", "Zm9v"},
                                                                   {"foob", "Zm9vYg=="},
                                                                   {"fooba", "Zm9vYmE="},
                                                                   {"foobar", "Zm9vYmFy"},
                                                                   {"\xFF\xFE", "//4="}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64, RejectsTextThatIsNotCanonicalBase64) {
    // Length and padding are not enough. Zh== has both right, but h is 33 (100001) where g is 32
    // (100000), and the low four bits lie beyond the one decoded byte, so they must be zero.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zh==", "Zm9=", "Zg==Zg==", "Zm 9", "Zm9v\n", "=Zm9"}) {
        EXPECT_THROW(Base64::Decode(text), CipherError) << text;
    }
}

}  // namespace
}  // namespace metagen
