/*
 * Checks two text-to-number parsers against tables of inputs. ExtractVersion fills three integers
 * and answers whether the text was valid, while ParseStockAmount answers an optional 64-bit
 * integer. The tables fix both the accepted forms and what is left behind on failure.
 */
#include "support/text/NumberParsing.h"

#include <gtest/gtest.h>

#include <limits>

namespace support {
namespace {

TEST(NumberParsing, ExtractVersion) {
    struct Case {
        std::string text;
        bool ok;
        std::int32_t major, minor, patch;
    };
    const Case cases[] = {
        {"1.2", true, 1, 2, 0},       {"1.2.3", true, 1, 2, 3},
        {"10.0.-1", true, 10, 0, -1}, {"1.2.3.4", false, 0, 0, 0},
        {"1", false, 0, 0, 0},        {"", false, 0, 0, 0},
        {"1.x", false, 1, 0, 0},      {"1.2.x", false, 1, 2, 0},
        {"x.2", false, 0, 0, 0},      {"1..3", false, 1, 0, 0},
        {"1.2.", false, 1, 2, 0},     {" 1.2", false, 0, 0, 0},
        {"+1.2", false, 0, 0, 0},     {"1.99999999999", false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at 7 shows that the outputs are written even when parsing fails.
        std::int32_t major = 7, minor = 7, patch = 7;
        EXPECT_EQ(Extensions::ExtractVersion(c.text, major, minor, patch), c.ok) << c.text;
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(patch, c.patch) << c.text;
    }
}

TEST(NumberParsing, ParseStockAmountTruncatesDecimals) {
    struct Case {
        std::string text;
        std::int64_t expected;
    };
    // Decimals are cut towards zero, so "-12.99" gives -12. The largest value followed by ".9"
    // still fits because the fraction is dropped, not rounded.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"+7", 7},
        {"12.99", 12},
        {"-12.99", -12},
        {"-0.5", 0},
        {".5", 0},
        {"5.", 5},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775807.9", std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::ParseStockAmount(c.text), c.expected) << c.text;
}

TEST(NumberParsing, ParseStockAmountAnswersNoneForNonNumbers) {
    // The two long numbers lie one step outside the 64-bit range. Spaces are accepted around a
    // number but not inside it, and a lone "." has no digit.
    for (std::string text : {"", " ", ".", "-", "abc", "1,5", "1e3", "1.2.3", "12a", "--1",
                             "9223372036854775808", "-9223372036854775809", "0x10", "1 2"})
        EXPECT_FALSE(Extensions::ParseStockAmount(text).has_value()) << text;
}

}  // namespace
}  // namespace support
