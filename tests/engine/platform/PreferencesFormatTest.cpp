/*
 * Checks the text form of preferences in both directions: encoding a map to JSON, and decoding it
 * to the same keys, types and values. Whether a number is an integer or a float shows only in how
 * it is written, so the round trips compare the variant's alternative and, for floats, the bits.
 * The rest covers refusals: a table of malformed texts with the error each must give, and values
 * that the encoder must reject because they could not be read back.
 */
#include "engine/platform/PreferencesFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace engine {
namespace {

TEST(PreferencesFormat, WritesASortedIndentedObjectWithIntegersAndFloatsKeptApart) {
    const PreferenceMap preferences{
        {"version", 0.01f}, {"coins", 120},  {"sequence", std::string("1.2.7")},       {"volume", 1.0f},
        {"sound", 1},       {"huge", 1e20f}, {"name", std::string("Dériveur \"1\"\n")}};
    // The map is given out of order and must come out sorted by key. 1.0f keeps its ".0" so that
    // it reads back as a float, while the integer 1 has no point; 0.01f gets a short text, not the
    // long digits of its nearest double.
    EXPECT_EQ(EncodePreferences(preferences),
              "{\n"
              "  \"coins\": 120,\n"
              "  \"huge\": 1e+20,\n"
              "  \"name\": \"Dériveur \\\"1\\\"\\n\",\n"
              "  \"sequence\": \"1.2.7\",\n"
              "  \"sound\": 1,\n"
              "  \"version\": 0.01,\n"
              "  \"volume\": 1.0\n"
              "}\n");
}

TEST(PreferencesFormat, EveryValueReadsBackWithItsType) {
    const PreferenceMap preferences{{"min", std::numeric_limits<std::int32_t>::min()},
                                    {"max", std::numeric_limits<std::int32_t>::max()},
                                    {"zero", 0},
                                    {"one as float", 1.0f},
                                    {"negative zero", -0.0f},
                                    {"largest", std::numeric_limits<float>::max()},
                                    {"lowest", std::numeric_limits<float>::lowest()},
                                    {"smallest normal", std::numeric_limits<float>::min()},
                                    {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
                                    {"tenth", 0.1f},
                                    {"empty", std::string()},
                                    {"", std::string("the empty key")},
                                    {"unicode", std::string("ß 水 🌊")}};
    const PreferenceMap read = DecodePreferences(EncodePreferences(preferences));
    ASSERT_EQ(read.size(), preferences.size());
    for (const auto& [key, value] : preferences) {
        ASSERT_TRUE(read.count(key)) << key;
        const PreferenceValue& back = read.at(key);
        ASSERT_EQ(back.index(), value.index()) << key;
        // Bits are compared because == would accept 0.0 for -0.0.
        if (const auto* number = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(back)),
                      std::bit_cast<std::uint32_t>(*number))
                << key;
        else
            EXPECT_EQ(back, value) << key;
    }
}

TEST(PreferencesFormat, AnyFiniteFloatSurvivesTheTextExactly) {
    // A fixed seed gives the same floats on each run, so a failure can be repeated.
    std::mt19937 random(20261223);
    PreferenceMap preferences;
    while (preferences.size() < 20000) {
        // Random bit patterns reach subnormals and extreme exponents, which a uniform range of
        // values would hardly hit. NaN and infinity are skipped, and since the key is the map's
        // size, the keys stay unique and without gaps.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) preferences.emplace(std::to_string(preferences.size()), value);
    }
    const PreferenceMap read = DecodePreferences(EncodePreferences(preferences));
    for (const auto& [key, value] : preferences) {
        const auto* back = std::get_if<float>(&read.at(key));
        ASSERT_NE(back, nullptr) << key;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(std::get<float>(value)))
            << "float " << std::get<float>(value) << " came back as " << *back;
    }
}

struct Malformed {
    // Becomes part of the test's name, where googletest allows only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // A part of the message that must appear, not the whole of it.
    const char* fault;
};

class PreferencesFormatMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(PreferencesFormatMalformed, IsRefusedSayingWhatIsWrong) {
    try {
        // Only the format error is caught below; any other exception leaves the body and fails the
        // test.
        DecodePreferences(GetParam().text);
        FAIL() << "accepted";
    } catch (const PreferencesFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PreferencesFormatMalformed,
    ::testing::Values(
        Malformed{"Empty", "", "not JSON: parse error at line 1, column 1"},
        Malformed{"NotJson", "coins=5", "not JSON: parse error at line 1, column 1"},
        Malformed{"Truncated", "{\"coins\": 5, \"seq", "not JSON: parse error at line 1, column 18"},
        Malformed{"Array", "[1, 2]", "the top level is array, not an object"},
        Malformed{"Number", "12", "the top level is number, not an object"},
        Malformed{"Boolean", "{\"sound\": true}",
                  "key \"sound\" holds boolean; only integers, floats and strings"},
        Malformed{"Null", "{\"a\": null}", "key \"a\" holds null"},
        Malformed{"Nested", "{\"a\": {\"b\": 1}}", "key \"a\" holds object"},
        Malformed{"List", "{\"a\": [1]}", "key \"a\" holds array"},
        Malformed{"IntegerAbove32Bits", "{\"a\": 2147483648}",
                  "key \"a\" holds 2147483648, outside the 32-bit"},
        Malformed{"IntegerBelow32Bits", "{\"a\": -2147483649}",
                  "key \"a\" holds -2147483649, outside the 32-bit"},
        Malformed{"FloatBeyondRange", "{\"a\": 1e39}", "key \"a\" holds 1e+39, outside the float range"},
        Malformed{"InvalidUtf8", "{\"a\": \"\xC3\"}", "not JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesFormat, RefusesToWriteWhatCouldNotBeReadBack) {
    // JSON has no number for NaN or an infinity.
    EXPECT_THROW(EncodePreferences({{"a", std::numeric_limits<float>::quiet_NaN()}}), PreferencesFormatError);
    EXPECT_THROW(EncodePreferences({{"a", std::numeric_limits<float>::infinity()}}), PreferencesFormatError);
    EXPECT_THROW(EncodePreferences({{"a", std::string("\xFF")}}), PreferencesFormatError);
    // Keys are held to the same UTF-8 rule as string values.
    EXPECT_THROW(EncodePreferences({{"\xC3", 1}}), PreferencesFormatError);
}

TEST(PreferencesFormat, StorableTextIsValidUtf8) {
    EXPECT_TRUE(IsStorableText(""));
    EXPECT_TRUE(IsStorableText("plain"));
    EXPECT_TRUE(IsStorableText("ß 水 🌊"));
    // 0xC3 opens a two-byte sequence that isn't finished here; 0xFF and 0xFE don't occur in UTF-8
    // at all.
    EXPECT_FALSE(IsStorableText("\xC3"));
    EXPECT_FALSE(IsStorableText("\xFF\xFE"));
    EXPECT_FALSE(IsStorableText("\xED\xA0\x80"));  // an encoded surrogate
}

}  // namespace
}  // namespace engine
