#pragma once

#include <string>
#include <string_view>

namespace support {

// The form encoding of query names and values: letters, digits and "-._~" stay, a blank becomes "+",
// every other byte becomes "%" and two upper-case hexadecimal digits.
std::string UrlEncode(std::string_view text);

// The inverse of UrlEncode: "+" becomes a blank and "%HH" its byte (either case). A "%" not followed
// by two hexadecimal digits is kept as it stands, so decoding never fails.
std::string UrlDecode(std::string_view text);

}  // namespace support
