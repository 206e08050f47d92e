/*
 * Turns hexadecimal colour text into channels from 0 to 1, two digits at a time, and gives nothing
 * as soon as a pair fails to parse.
 */
#include "engine/reflect/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha stays 1 when the text has only three pairs: "#FF0000" gives 1, 0, 0, 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned byte = 0;
        const auto parsed = std::from_chars(first, first + 2, byte, 16);
        // A pair such as "1G" parses as 1 without an error but stops early, so the end position
        // must be checked too.
        if (parsed.ec != std::errc() || parsed.ptr != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
