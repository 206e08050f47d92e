/*
 * Scans a text once from left to right, copying ordinary bytes and replacing each backslash escape
 * by the UTF-8 form of its character. Unescape runs an Unescaper over the text; ScanEscape picks
 * the reader for each escape, and a failure in one of them travels back through Run, which drops
 * the partial output. Unescape then logs the text and answers a fixed placeholder.
 */
#include "support/text/Unescape.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "support/log/Log.h"
#include "support/text/StringExtensions.h"
#include "support/text/Utf8.h"

namespace support::Extensions {

namespace {
constexpr std::string_view FAILED = "???";

// The one-letter escapes and the characters they stand for.
constexpr std::array<std::pair<char, char>, 8> LETTER_ESCAPES{{
    {'a', '\a'},
    {'b', '\b'},
    {'t', '\t'},
    {'n', '\n'},
    {'v', '\v'},
    {'f', '\f'},
    {'r', '\r'},
    {'e', '\x1B'},
}};

bool IsAsciiWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsHighSurrogate(std::uint32_t value) {
    return value >= 0xD800 && value <= 0xDBFF;
}
bool IsLowSurrogate(std::uint32_t value) {
    return value >= 0xDC00 && value <= 0xDFFF;
}

// Reads the escapes of one text; each step leaves _at after what it consumed and answers false (or none)
// when the text cannot be unescaped.
class Unescaper {
public:
    explicit Unescaper(std::string_view text) : _text(text) {}

    std::optional<std::string> Run() {
        std::string out;
        // Enough for the whole result, since no escape yields more bytes than it takes up in the
        // text.
        out.reserve(_text.size());
        while (_at < _text.size()) {
            const char c = _text[_at++];
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (!ScanEscape(out)) return std::nullopt;
        }
        return out;
    }

private:
    // Entered with _at just after the backslash. The known escapes are tried first, so the
    // word-character test catches only letters and digits without a meaning, such as \q or \8;
    // punctuation then stands for itself.
    bool ScanEscape(std::string& out) {
        if (_at >= _text.size()) return false;
        const char c = _text[_at++];
        if (c >= '0' && c <= '7') return Utf8::Append(out, ScanOctal(c));
        for (const auto& [letter, character] : LETTER_ESCAPES) {
            if (c == letter) {
                out.push_back(character);
                return true;
            }
        }
        if (c == 'x') return AppendHex(out, 2);
        if (c == 'u') return ScanUtf16(out);
        if (c == 'c') return ScanControl(out);
        if (IsAsciiWordCharacter(c)) return false;
        out.push_back(c);
        return true;
    }

    // Takes at most three digits including first: \101 is 65, "A", and \1234 is "S" followed by a
    // plain "4". \777 is 511, which the mask cuts to 255.
    char32_t ScanOctal(char first) {
        std::uint32_t value = static_cast<std::uint32_t>(first - '0');
        for (int digits = 1; digits < 3 && _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '7';
             ++digits)
            value = value * 8 + static_cast<std::uint32_t>(_text[_at++] - '0');
        return static_cast<char32_t>(value & 0xFFu);
    }

    std::optional<std::uint32_t> ScanHex(int digits) {
        // _at never exceeds the text's size, so the unsigned subtraction can't wrap. The check
        // also lets the loop read without testing for the end.
        if (_text.size() - _at < static_cast<std::size_t>(digits)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = _text[_at++];
            std::uint32_t digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        return value;
    }

    // The value is a code point, not a raw byte: \xE9 adds the two bytes C3 A9.
    bool AppendHex(std::string& out, int digits) {
        const auto value = ScanHex(digits);
        return value && Utf8::Append(out, static_cast<char32_t>(*value));
    }

    // UTF-8 cannot hold surrogates, so a high surrogate must be followed by \u and a low one.
    bool ScanUtf16(std::string& out) {
        const auto unit = ScanHex(4);
        if (!unit) return false;
        // A lone low surrogate also takes this path and fails, because Utf8::Append refuses
        // surrogates.
        if (!IsHighSurrogate(*unit)) return Utf8::Append(out, static_cast<char32_t>(*unit));
        if (_text.substr(_at, 2) != "\\u") return false;
        _at += 2;
        const auto low = ScanHex(4);
        if (!low || !IsLowSurrogate(*low)) return false;
        return Utf8::Append(out, static_cast<char32_t>(0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00)));
    }

    bool ScanControl(std::string& out) {
        if (_at >= _text.size()) return false;
        char c = _text[_at++];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The 32 characters from "@" to "_" map to the codes 0 to 31, so \c[ gives 27. Lower-case
        // letters were raised above to fall into this range.
        if (c < '@' || c > '_') return false;
        out.push_back(static_cast<char>(c - '@'));
        return true;
    }

    // Only a view: the text must outlive the Unescaper.
    std::string_view _text;
    std::size_t _at = 0;
};
}  // namespace

std::string Unescape(std::string_view text) {
    auto result = Unescaper(text).Run();
    if (result) return std::move(*result);
    Log::Error("Could not unescape string '" + std::string(text) + "'");
    return std::string(FAILED);
}

std::string UnescapeName(std::string_view text, std::size_t max) {
    // Truncating after unescaping makes max count resulting characters, so an escape such as \x41
    // counts as one and is not cut in half.
    return Truncate(Unescape(text), max);
}

}  // namespace support::Extensions
