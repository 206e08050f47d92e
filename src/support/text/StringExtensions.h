#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support::Extensions {

// "Character" below means a UTF-8 code point, as support/text/Utf8.h defines it, so no helper here
// cuts a multi-byte character in two.

// The characters in reverse order.
std::string Reverse(std::string_view text);

// text with only the first occurrence of search replaced; unchanged when search is absent or empty.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement);

// The first max characters; the whole text when it has max characters or fewer (max 0 gives "").
std::string Truncate(std::string_view text, std::size_t max);

// Every "/" replaced by the division slash U+2215, which reads the same but separates no path.
std::string EscapeSlash(std::string_view text);

// The part after the last "/", or the whole text when it has none.
std::string_view BaseName(std::string_view text);

}  // namespace support::Extensions
