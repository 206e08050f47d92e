/*
 * Walks an LZ4 block sequence by sequence without decompressing it, and answers the first problem
 * found or nullopt. It tracks the read position and how many bytes would be decoded so far.
 * Lengths are checked against what remains before the position moves past them.
 */
#include "Lz4BlockCheck.h"

namespace tools {

namespace {

// Adds the extra length bytes that follow a 4-bit field of 15; false when the block ends first.
bool AddExtraLength(std::span<const std::uint8_t> block, std::size_t& at, std::uint64_t& length) {
    for (;;) {
        // A byte of 255 says another follows: a field of 15, then 255 and 10, gives 15 + 255 + 10
        // = 280.
        if (at >= block.size()) return false;
        const std::uint8_t byte = block[at++];
        length += byte;
        if (byte != 255) return true;
    }
}

}  // namespace

std::optional<std::string> CheckLz4Block(std::span<const std::uint8_t> block) {
    if (block.empty()) return "empty: an LZ4 block holds at least one token";
    std::uint64_t decoded = 0;
    std::size_t at = 0;
    while (at < block.size()) {
        const std::size_t sequence = at;
        const auto where = " of the sequence at byte " + std::to_string(sequence);
        const std::uint8_t token = block[at++];
        std::uint64_t literals = token >> 4;
        if (literals == 15 && !AddExtraLength(block, at, literals))
            return "truncated: the block ends inside the literal length" + where;
        if (literals > block.size() - at) return "truncated: the block ends inside the literals" + where;
        at += static_cast<std::size_t>(literals);
        decoded += literals;
        // The last sequence is its literals alone.
        if (at == block.size()) return std::nullopt;
        if (block.size() - at < 2) return "truncated: the block ends inside the match offset" + where;
        const std::uint32_t offset = block[at] | (std::uint32_t{block[at + 1]} << 8);
        if (offset == 0) return "match offset 0" + where;
        // An offset equal to `decoded` is allowed, as it reaches exactly the first decoded byte.
        if (offset > decoded)
            return "match offset " + std::to_string(offset) + where + " reaches back past the " +
                   std::to_string(decoded) + " bytes decoded before it";
        at += 2;
        // Matches have at least 4 bytes, so a field of 3 means 7.
        std::uint64_t match = (token & 15u) + 4;
        if ((token & 15u) == 15 && !AddExtraLength(block, at, match))
            return "truncated: the block ends inside the match length" + where;
        decoded += match;
    }
    // Reached only when a match used up the last byte.
    return "truncated: the block ends after a match, not after the literals of a last sequence";
}

}  // namespace tools
