#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/io/MemoryStream.h"

namespace testing_bytes {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// Upper-case hex with blanks, "92 05 A1 61", so that byte mismatches read like the documents.
inline std::string Hex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xF];
    }
    return text;
}

// `prefix` followed by `count` copies of `fill`.
inline Bytes Repeat(Bytes prefix, std::size_t count, std::uint8_t fill) {
    prefix.insert(prefix.end(), count, fill);
    return prefix;
}

inline Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes StreamBytes(const support::MemoryStream& stream) {
    return stream.ToVector();
}

}  // namespace testing_bytes
