#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A linear RGBA colour, each channel nominally in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;

    // "#RRGGBB" (alpha 1) or "#RRGGBBAA", hexadecimal digits in either case; nothing for any other
    // text.
    static std::optional<Color> FromHex(std::string_view text);
};

}  // namespace engine
