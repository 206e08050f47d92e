/*
 * Parses version texts and decimal amounts strictly: a stray character makes the whole parse fail
 * instead of ending the number early. ExtractVersion splits first and then converts each part with
 * ParseInt32, while ParseStockAmount checks the whole shape before it accumulates digits.
 */
#include "support/text/NumberParsing.h"

#include <array>
#include <charconv>
#include <limits>

namespace support::Extensions {

namespace {
constexpr std::size_t MAX_VERSION_PARTS = 3;

// Writes value only on success, so a failed part leaves the caller's 0 in place. from_chars skips
// no blanks and takes no "+", and the end check rejects trailing characters such as the "x" in
// "2x".
bool ParseInt32(std::string_view text, std::int32_t& value) {
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// True for an empty text as well, so ParseStockAmount tests separately that at least one side of
// the point has digits.
bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}
}  // namespace

bool ExtractVersion(std::string_view text, std::int32_t& major, std::int32_t& minor, std::int32_t& patch) {
    major = minor = patch = 0;
    if (text.empty()) return false;

    std::array<std::string_view, MAX_VERSION_PARTS> parts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // Tested before storing, so a fourth part, even the empty one in "1.2.3.", ends the call
        // instead of writing past the array.
        if (count == MAX_VERSION_PARTS) return false;
        parts[count++] =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return false;

    std::array<std::int32_t*, MAX_VERSION_PARTS> outputs{&major, &minor, &patch};
    // Parts are written as they parse: "1.2x" answers false with major 1 and minor 0.
    for (std::size_t i = 0; i < count; ++i)
        if (!ParseInt32(parts[i], *outputs[i])) return false;
    return true;
}

std::optional<std::int64_t> ParseStockAmount(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // The fraction is checked but not used afterwards, which is the truncation: "-12.9" gives -12
    // and ".5" gives 0. A second point lands in the fraction and fails the digit check.
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

    // Accumulate towards the sign so that the int64 minimum itself parses.
    std::int64_t value = 0;
    for (char c : whole) {
        const int digit = c - '0';
        if (negative) {
            // Tests before multiplying, since signed overflow is undefined. At -922337203685477580
            // a next digit of 8 gives exactly the int64 minimum, while 9 is refused.
            if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return std::nullopt;
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::nullopt;
            value = value * 10 + digit;
        }
    }
    return value;
}

}  // namespace support::Extensions
