#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support::Utf8 {

// The largest code point; above it, and in the surrogate range, nothing can be encoded.
inline constexpr char32_t MAX_CODE_POINT = 0x10FFFF;

// A character, for the text helpers, is one UTF-8 code point: a byte that is not a continuation byte
// (10xxxxxx) together with the continuation bytes after it. Malformed input is never split inside such
// a run, and a continuation byte with no lead byte before it counts as a character of its own.

// The byte offset where the character after the one starting at offset begins (text.size() at the end).
std::size_t NextCharacter(std::string_view text, std::size_t offset);

// The byte length of the first count characters (the whole text when it has fewer).
std::size_t PrefixLength(std::string_view text, std::size_t count);

// Appends the UTF-8 form of codePoint; false, appending nothing, for a surrogate or a value above
// MAX_CODE_POINT.
bool Append(std::string& out, char32_t codePoint);

}  // namespace support::Utf8
