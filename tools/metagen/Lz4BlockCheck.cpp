/*
 * Walks the block one sequence at a time with a read position and a running count of decoded
 * bytes, copying no data. Literal lengths and the match offset's two bytes are checked against the
 * bytes left before the position moves past them. The first fault ends the walk, and a block that
 * ends right after literals gives an empty result.
 */
#include "Lz4BlockCheck.h"

#include <utility>

namespace tools {

namespace {

// Adds the extra length bytes that follow a 4-bit field of 15; false when the block ends first.
bool AddExtraLength(std::span<const std::uint8_t> block, std::size_t& at, std::uint64_t& length) {
    for (;;) {
        if (at >= block.size()) return false;
        const std::uint8_t byte = block[at++];
        length += byte;
        // A byte of 255 means another follows: a literal field of 15, then bytes 255 and 10, gives
        // 15 + 255 + 10 = 280.
        if (byte != 255) return true;
    }
}

Lz4BlockCheck Fault(std::string text) {
    return {.fault = std::move(text), .warning = std::nullopt};
}

Lz4BlockCheck Warning(std::string text) {
    return {.fault = std::nullopt, .warning = std::move(text)};
}

}  // namespace

Lz4BlockCheck CheckLz4Block(std::span<const std::uint8_t> block) {
    if (block.empty()) return Warning("the block is empty (other LZ4 decoders refuse it): nothing to decode");
    std::uint64_t decoded = 0;
    std::size_t at = 0;
    std::size_t sequence = 0;
    while (at < block.size()) {
        sequence = at;
        const auto where = " of the sequence at byte " + std::to_string(sequence);
        const std::uint8_t token = block[at++];
        std::uint64_t literals = token >> 4;
        if (literals == 15 && !AddExtraLength(block, at, literals))
            return Fault("truncated: the block ends inside the literal length" + where);
        // Compared with the bytes left, not added to the position first, so a huge length cannot
        // wrap around.
        if (literals > block.size() - at)
            return Fault("truncated: the block ends inside the literals" + where);
        at += static_cast<std::size_t>(literals);
        decoded += literals;
        // The last sequence is its literals alone.
        if (at == block.size()) return {};
        if (block.size() - at < 2) return Fault("truncated: the block ends inside the match offset" + where);
        const std::uint32_t offset = block[at] | (std::uint32_t{block[at + 1]} << 8);
        if (offset == 0) return Fault("match offset 0" + where);
        // An offset equal to the count is valid: it reaches the first decoded byte.
        if (offset > decoded)
            return Fault("match offset " + std::to_string(offset) + where + " reaches back past the " +
                         std::to_string(decoded) + " bytes decoded before it");
        at += 2;
        // The token's low four bits hold the match length less 4, so 3 means 7 bytes.
        std::uint64_t match = (token & 15u) + 4;
        if ((token & 15u) == 15 && !AddExtraLength(block, at, match))
            return Fault("truncated: the block ends inside the match length" + where);
        decoded += match;
    }
    return Warning("the block ends after the match of the sequence at byte " + std::to_string(sequence) +
                   ", not after the literals of a last sequence (other LZ4 decoders refuse it)");
}

}  // namespace tools
