/*
 * Steps through UTF-8 text by character and encodes single code points. A character is one byte
 * plus the continuation bytes after it; malformed text is not rejected, and each step still moves
 * forward, so loops over it end.
 */
#include "support/text/Utf8.h"

#include <cstdint>

namespace support::Utf8 {

namespace {
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}
}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    std::size_t next = offset + 1;
    // A continuation byte without a lead byte counts as a character of its own.
    if (IsContinuation(text[offset])) return next;
    while (next < text.size() && IsContinuation(text[next])) ++next;
    return next;
}

// Answers a byte length for a count of characters: for "aéb" and 2 it is 3.
std::size_t PrefixLength(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) offset = NextCharacter(text, offset);
    return offset;
}

bool Append(std::string& out, char32_t codePoint) {
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    const auto cp = static_cast<std::uint32_t>(codePoint);
    // Refused before anything is written, so out is unchanged on failure.
    if (cp > MAX_CODE_POINT || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return true;
}

}  // namespace support::Utf8
