#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tools {

// Walks an LZ4 block's sequences (token, literal length, literals, match offset, match length)
// without decoding it, and answers what is wrong with it, or nothing for a whole, well-formed
// block: one that ends right after the literals of a sequence, whose every match offset is at
// least 1 and reaches back no further than the bytes decoded before it. The answer names the byte
// offset in the block ("truncated: the block ends inside the literals of the sequence at byte 7",
// "match offset 0 at byte 12"). Linear in the block's size, no allocation.
std::optional<std::string> CheckLz4Block(std::span<const std::uint8_t> block);

}  // namespace tools
