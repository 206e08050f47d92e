/*
 * Turns text such as "540x960" into a width and height: it refuses stray characters, cuts at the
 * first x and reads each part as a bounded number.
 */
#include "WindowSize.h"

#include <charconv>

namespace app {

namespace {

std::optional<std::int32_t> ParseSide(std::string_view text) {
    std::int32_t value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first non-digit, so the "960x2" left by a second x is refused here.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return std::nullopt;
    if (value < MIN_WINDOW_SIDE || value > MAX_WINDOW_SIDE) return std::nullopt;
    return value;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos || text.find_first_not_of("0123456789x") != std::string_view::npos)
        return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

}  // namespace app
