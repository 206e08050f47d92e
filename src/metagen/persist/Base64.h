#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace metagen {

// Standard Base64 (RFC 4648, with '=' padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of a padded Base64 text. Throws CipherError naming the fault for text that is not
    // whole 4-character groups of the Base64 alphabet.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace metagen
