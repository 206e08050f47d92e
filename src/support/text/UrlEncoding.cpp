/*
 * Converts query names and values to and from form encoding, byte by byte. The two functions
 * mirror each other: a real "+" is encoded as "%2B", so UrlDecode can read each bare "+" as a
 * blank.
 */
#include "support/text/UrlEncoding.h"

namespace support {

namespace {
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// -1 marks a character that is no hexadecimal digit; UrlDecode tests for it before using the
// value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsUnreserved(c)) {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            // char may be signed, and a negative value would give a wrong table index. The bytes
            // C3 A9 of "é" become "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(HEX_DIGITS[byte >> 4]);
            out.push_back(HEX_DIGITS[byte & 0x0F]);
        }
    }
    return out;
}

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
            continue;
        }
        // Both digits must lie within the text, so the "%" in "100%" or "%4" falls through and is
        // copied.
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace support
