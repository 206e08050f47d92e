/*
 * Small text helpers that return new strings, except BaseName, which returns a view into its
 * argument. Reverse and Truncate find character boundaries through Utf8; the others can work on
 * bytes.
 */
#include "support/text/StringExtensions.h"

#include "support/text/Utf8.h"

namespace support::Extensions {

namespace {
constexpr std::string_view DIVISION_SLASH = "\u2215";
}  // namespace

std::string Reverse(std::string_view text) {
    std::string reversed(text.size(), '\0');
    std::size_t end = text.size();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t next = Utf8::NextCharacter(text, start);
        const std::size_t length = next - start;
        // Fills the result from its end, copying each character's bytes in their own order: "a"
        // followed by the two bytes of "é" becomes those two bytes, then "a".
        text.copy(reversed.data() + end - length, length, start);
        end -= length;
        start = next;
    }
    return reversed;
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement) {
    // find answers 0 for an empty search, which would insert the replacement at the front, so that
    // case counts as not found.
    const std::size_t at = search.empty() ? std::string_view::npos : text.find(search);
    if (at == std::string_view::npos) return std::string(text);
    std::string result;
    result.reserve(text.size() - search.size() + replacement.size());
    result.append(text.substr(0, at)).append(replacement).append(text.substr(at + search.size()));
    return result;
}

std::string Truncate(std::string_view text, std::size_t max) {
    return std::string(text.substr(0, Utf8::PrefixLength(text, max)));
}

std::string EscapeSlash(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // In UTF-8 the byte for "/" does not occur inside a multi-byte character.
        if (c == '/')
            result.append(DIVISION_SLASH);
        else
            result.push_back(c);
    }
    return result;
}

// A text ending in "/" gives an empty view. The characters behind text must outlive the result.
std::string_view BaseName(std::string_view text) {
    const std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

}  // namespace support::Extensions
