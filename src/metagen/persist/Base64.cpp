/*
 * Turns bytes into padded Base64 text and back, three bytes against four characters at a time.
 * Both directions pass each group through one 24-bit integer, with the first byte or character
 * highest. Decoding looks characters up in a table built at compile time by inverting the
 * alphabet, so both share one definition, and it refuses bad text with CipherError instead of
 * skipping it.
 */
#include "metagen/persist/Base64.h"

#include <algorithm>
#include <array>

#include "metagen/persist/CipherError.h"

namespace metagen {

namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside 0 to 63, so it cannot clash with a real six-bit value.
constexpr std::uint8_t NOT_BASE64 = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeValues() {
    std::array<std::uint8_t, 256> values{};
    values.fill(NOT_BASE64);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> VALUES = MakeValues();

[[noreturn]] void ThrowBadGroup(std::string_view text, std::size_t at) {
    throw CipherError("Base64 text has an invalid group \"" + std::string(text.substr(at, 4)) +
                      "\" at character " + std::to_string(at));
}
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) = 8 characters.
    text.reserve(4 * ((bytes.size() + 2) / 3));
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = std::uint32_t{bytes[at]} << 16;
        if (count > 1) group |= std::uint32_t{bytes[at + 1]} << 8;
        if (count > 2) group |= bytes[at + 2];
        // A group of count bytes fills count + 1 characters: the two bytes 4D 61 make 0x4D6100,
        // which gives "TWE" and one '='.
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? ALPHABET[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw CipherError("Base64 text of " + std::to_string(text.size()) +
                          " characters is not whole 4-character groups");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        // Only the last group may be padded. An '=' anywhere else is looked up like a normal
        // character and rejected, as in "ab=c".
        const std::size_t padding = !last ? 0 : text[at + 3] != '=' ? 0 : text[at + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint8_t value = i < 4 - padding ? VALUES[static_cast<unsigned char>(text[at + i])] : 0;
            if (value == NOT_BASE64) ThrowBadGroup(text, at);
            group = (group << 6) | value;
        }
        // Padding stands for zero bits; a group whose padded bits are not zero is not canonical.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0))
            ThrowBadGroup(text, at);
        const std::uint8_t decoded[3] = {static_cast<std::uint8_t>(group >> 16),
                                         static_cast<std::uint8_t>(group >> 8),
                                         static_cast<std::uint8_t>(group)};
        // Each '=' drops one byte: "TWE=" rebuilds 0x4D6100 and keeps 4D 61.
        bytes.insert(bytes.end(), decoded, decoded + 3 - padding);
    }
    return bytes;
}

}  // namespace metagen
