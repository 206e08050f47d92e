#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Screen.h"

namespace engine {

// A simulated safe area for checking layouts on a desktop, as given on the command line: fixed
// insets in pixels, or the insets of a typical notched phone in portrait, which scale with the
// screen's height (a notch and status bar above, a home indicator below).
class SafeAreaOption {
public:
    static constexpr std::string_view PHONE_NOTCH = "phone-notch";
    // The notched phone's insets as fractions of the screen height: 44 and 34 of 812 points.
    static constexpr float PHONE_NOTCH_TOP = 44.0f / 812.0f;
    static constexpr float PHONE_NOTCH_BOTTOM = 34.0f / 812.0f;

    // "TOP,BOTTOM,LEFT,RIGHT" (four whole numbers of pixels, 0 to 100000, no blanks) or
    // "phone-notch". Anything else answers an error text naming the value and the accepted forms.
    static std::variant<SafeAreaOption, std::string> Parse(std::string_view text);

    // The insets for a screen of that size (Screen::SetSafeArea clamps them to the screen).
    SafeAreaInsets InsetsFor(std::int32_t width, std::int32_t height) const;

private:
    SafeAreaInsets _fixed;
    bool _phoneNotch = false;
};

}  // namespace engine
