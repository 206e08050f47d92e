/*
 * Turns UTF-8 text into one byte per UTF-16 unit, in pieces that fit the caller's buffer.
 * TakeAsciiBytes copies ASCII bytes and asks SequenceLength how many bytes any other character
 * spans, writing replacements for it. The caller's view is advanced at the end, so a repeated call
 * continues where the last one stopped.
 */
#include "metagen/hash/AsciiBytes.h"

namespace metagen {
namespace {

constexpr std::uint8_t REPLACEMENT = 0x3F;

bool InRange(std::string_view text, std::size_t index, std::uint8_t low, std::uint8_t high) {
    if (index >= text.size()) {
        return false;
    }
    const auto value = static_cast<std::uint8_t>(text[index]);
    return value >= low && value <= high;
}

// Length of the well-formed UTF-8 sequence that starts at text[0] (well-formed as the Unicode
// standard's table of byte ranges defines it), or 1 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong, and after 0xED one above 0x9F
        // would encode a surrogate.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 1;
    }
    if (!InRange(text, 1, secondLow, secondHigh)) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(text, i, 0x80, 0xBF)) {
            // Only the lead byte is given up, so those after it are examined anew: the truncated
            // E2 82 gives two replacements.
            return 1;
        }
    }
    return length;
}

}  // namespace

std::size_t TakeAsciiBytes(std::string_view& text, std::span<std::uint8_t> out) {
    std::size_t written = 0;
    std::size_t taken = 0;
    while (taken < text.size()) {
        const auto value = static_cast<std::uint8_t>(text[taken]);
        if (value < 0x80) {
            if (written == out.size()) {
                break;
            }
            out[written++] = value;
            ++taken;
            continue;
        }
        const std::size_t length = SequenceLength(text.substr(taken));
        const std::size_t units = length == 4 ? 2 : 1;
        // Stops before a pair that would be split; written never exceeds out.size(), so the
        // subtraction cannot wrap.
        if (out.size() - written < units) {
            break;
        }
        for (std::size_t i = 0; i < units; ++i) {
            out[written++] = REPLACEMENT;
        }
        taken += length;
    }
    text.remove_prefix(taken);
    return written;
}

}  // namespace metagen
