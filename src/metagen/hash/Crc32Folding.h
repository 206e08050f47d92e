#pragma once

#include <cstdint>
#include <span>

namespace metagen {

// CRC-32 by carry-less multiplication (PCLMULQDQ on x86-64): folds 64 bytes per step instead of
// looking up tables, for the same results as the table method.

// True when this processor can run AddFolded; always false off x86-64.
bool FoldingAvailable();

// FOLD_GRANULE: AddFolded takes whole multiples of it; FOLD_MINIMUM: and at least this many bytes.
inline constexpr std::size_t FOLD_GRANULE = 16;
inline constexpr std::size_t FOLD_MINIMUM = 64;

// Advances the CRC register (not inverted) over bytes, whose size must be a multiple of
// FOLD_GRANULE and at least FOLD_MINIMUM; call only when FoldingAvailable(). Reads only bytes.
std::uint32_t AddFolded(std::uint32_t crc, std::span<const std::uint8_t> bytes);

}  // namespace metagen
