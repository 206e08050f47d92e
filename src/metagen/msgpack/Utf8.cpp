#include "metagen/msgpack/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace metagen::MsgPack {

namespace {

// Length of the well-formed sequence at text[at], or 0 when the bytes there start none; `bad` is
// then set to the length of the maximal ill-formed subpart to replace (at least 1).
std::size_t SequenceLength(std::string_view text, std::size_t at, std::size_t& bad) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t length;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // keeps surrogates out
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return 0;
        const std::uint8_t next = byte(i);
        const bool fits = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        if (!fits) return 0;
        bad = i + 1;
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<std::uint8_t>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        std::size_t bad = 0;
        const std::size_t length = SequenceLength(text, at, bad);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t bad = 0;
        const std::size_t length = SequenceLength(text, at, bad);
        if (length == 0) {
            result += "\xEF\xBF\xBD";
            at += bad;
        } else {
            result.append(text.substr(at, length));
            at += length;
        }
    }
    return result;
}

}  // namespace metagen::MsgPack
