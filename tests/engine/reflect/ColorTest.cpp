/*
 * Runs Color::FromHex over a table of texts and compares the optional it answers, so that accepted
 * and refused spellings go through the same check.
 */
#include "engine/reflect/Color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

struct HexCase {
    std::string text;
    // Empty where the text must be refused.
    std::optional<Color> color;
};

class ColorHex : public testing::TestWithParam<HexCase> {};

TEST_P(ColorHex, ReadsSixOrEightHexDigitsAfterAHash) {
    EXPECT_EQ(Color::FromHex(GetParam().text), GetParam().color);
}

// A channel is its byte over 255, and six digits leave alpha at 1. The refused rows have no hash,
// 4, 5 or 9 digits, or a letter, sign or space that is no hex digit; parsers such as strtol can
// accept a sign.
INSTANTIATE_TEST_SUITE_P(Color, ColorHex,
                         testing::Values(HexCase{"#FF8000", Color{1, 128 / 255.0f, 0, 1}},
                                         HexCase{"#ff8000", Color{1, 128 / 255.0f, 0, 1}},
                                         HexCase{"#00000000", Color{0, 0, 0, 0}},
                                         HexCase{"#FFFFFF80", Color{1, 1, 1, 128 / 255.0f}},
                                         HexCase{"FF8000", std::nullopt}, HexCase{"#FF80", std::nullopt},
                                         HexCase{"#FF800", std::nullopt}, HexCase{"#FF8000801", std::nullopt},
                                         HexCase{"#GG0000", std::nullopt}, HexCase{"#-10000", std::nullopt},
                                         HexCase{"#+10000", std::nullopt}, HexCase{"#F 0000", std::nullopt},
                                         HexCase{"", std::nullopt}));

}  // namespace
}  // namespace engine
