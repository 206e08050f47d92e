#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace support::Extensions {

// Reads "major.minor" or "major.minor.patch". The three outputs are set to 0 first, then to each
// part in turn as it parses (an optional "-" and decimal digits, nothing else, within int32). Answers
// true when the text has two or three parts that all parse; false for an empty text, another count of
// parts (nothing is parsed then), or at the first part that does not parse, keeping those before it.
bool ExtractVersion(std::string_view text, std::int32_t& major, std::int32_t& minor, std::int32_t& patch);

// The decimal number in text, truncated towards zero: optional blanks, an optional "+" or "-",
// digits, an optional "." with more digits (either side may be empty, not both), optional blanks.
// The point is always "." whatever the locale, and there is no grouping and no exponent. Answers
// none for anything else and for a value outside int64.
std::optional<std::int64_t> ParseStockAmount(std::string_view text);

}  // namespace support::Extensions
