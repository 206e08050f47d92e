/*
 * Checks how the safe area option text is parsed into insets, and that a refused text yields an
 * error message quoting it.
 */
#include "engine/ui/SafeAreaOption.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SafeAreaOption, ReadsFourPixelInsetsInOrder) {
    const auto parsed = SafeAreaOption::Parse("88,34,0,12");
    ASSERT_TRUE(std::holds_alternative<SafeAreaOption>(parsed));
    EXPECT_EQ(std::get<SafeAreaOption>(parsed).InsetsFor(540, 960), (SafeAreaInsets{88, 34, 0, 12}));
}

// The insets scale by height and come out whole: 44 * 960 / 812 is 52.02, giving 52, and 34 * 960
// / 812 is 40.2, giving 40. Scaling by width, 540 / 375, would give 63 for the first.
TEST(SafeAreaOption, ThePhoneNotchScalesWithTheScreenHeight) {
    const auto notch = std::get<SafeAreaOption>(SafeAreaOption::Parse("phone-notch"));
    EXPECT_EQ(notch.InsetsFor(375, 812), (SafeAreaInsets{44, 34, 0, 0}));
    EXPECT_EQ(notch.InsetsFor(540, 960), (SafeAreaInsets{52, 40, 0, 0}));
}

TEST(SafeAreaOption, RefusesEverythingElseNamingTheValue) {
    for (const char* text : {"", "1,2,3", "1,2,3,4,5", "1,2,,4", "1,2,3,4,", "-1,2,3,4", "1,2,3,x",
                             "1, 2,3,4", "1,2,3,100001", "99999999999,0,0,0", "Phone-Notch"}) {
        const auto parsed = SafeAreaOption::Parse(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_NE(std::get<std::string>(parsed).find("got \"" + std::string(text) + "\""), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

}  // namespace
}  // namespace engine
