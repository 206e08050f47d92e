#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace metagen {

// The ASCII bytes of UTF-8 text, one byte per character as a UTF-16 platform counts characters:
// an ASCII character is its own byte; any other character becomes 0x3F ('?'), one for a character
// of the Basic Multilingual Plane (a 2- or 3-byte sequence) and two for a character beyond it (a
// 4-byte sequence, a surrogate pair in UTF-16). A byte that does not begin a well-formed sequence
// (a stray continuation byte, a truncated, overlong or surrogate encoding) counts as one character.
//
// Takes whole characters from the front of text while their bytes fit in out, writes them to the
// front of out and answers how many bytes it wrote; text is left at the first character not taken.
// out must hold at least 2 bytes for every character to fit. Nothing outside text or out is touched.
std::size_t TakeAsciiBytes(std::string_view& text, std::span<std::uint8_t> out);

}  // namespace metagen
