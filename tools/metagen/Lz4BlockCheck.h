#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tools {

// What a walk over an LZ4 block's sequences (token, literal length, literals, match offset, match
// length) finds, without decoding it.
struct Lz4BlockCheck {
    // Set when the game's decoder cannot decode the block to data of its own: the block ends inside
    // a sequence (its decoder would stop with part of the data), or a match offset is 0 or reaches
    // back past the bytes decoded before it (its decoder would copy whatever its history holds).
    // Names the byte offset in the block ("truncated: the block ends inside the literals of the
    // sequence at byte 7", "match offset 0 of the sequence at byte 12").
    std::optional<std::string> fault;
    // Set for a block the game's decoder decodes but other LZ4 decoders refuse: an empty one, or
    // one that ends right after a match instead of after the literals of a last sequence.
    std::optional<std::string> warning;
};

// Linear in the block's size, no allocation beyond the texts answered.
Lz4BlockCheck CheckLz4Block(std::span<const std::uint8_t> block);

}  // namespace tools
