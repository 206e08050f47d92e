#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "support/io/Stream.h"

namespace metagen {

// The standard CRC-32 (reflected, polynomial 0xEDB88320, register starting at 0xFFFFFFFF and
// inverted at the end), the value zlib's crc32 and IEEE 802.3 give.
//
// A seed is the register's starting value as it stands (it is not inverted first); every Compute
// inverts the register at the end. Each operation reads only the bytes it is given and keeps no
// state between calls, so all of them are safe to call from any thread.
class Crc32 {
public:
    static constexpr std::uint32_t DEFAULT_POLYNOMIAL = 0xEDB88320u;
    static constexpr std::uint32_t DEFAULT_SEED = 0xFFFFFFFFu;
    // Stream forms read this many bytes per request.
    static constexpr std::size_t STREAM_CHUNK = 4096;

    // The CRC-32 of all of buffer; 0 for an empty buffer.
    static std::uint32_t Compute(std::span<const std::uint8_t> buffer);
    // The CRC-32 of buffer with the register starting at seed.
    static std::uint32_t Compute(std::uint32_t seed, std::span<const std::uint8_t> buffer);
    // The same over another reflected polynomial; its table is built for this call alone.
    static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed,
                                 std::span<const std::uint8_t> buffer);

    // The CRC-32 of the stream's bytes from its position to its end (Length() less Position() when
    // the stream can seek, else up to the first read that answers 0), read in STREAM_CHUNK pieces.
    // The stream is left after the last byte read. The stream's own errors propagate.
    static std::uint32_t Compute(support::Stream& stream);
    static std::uint32_t Compute(std::uint32_t seed, support::Stream& stream);
    static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed, support::Stream& stream);

    // Building a value step by step: BeginHash, any number of AddHash, then FinalizeHash.
    static constexpr std::uint32_t BeginHash() { return DEFAULT_SEED; }
    // One table step over one byte; the register is not inverted. The value must be a
    // std::uint8_t or a std::uint32_t: other integer types are ambiguous between the two forms.
    static std::uint32_t AddHash(std::uint32_t crc, std::uint8_t value);
    // Four steps over the value's bytes, lowest byte first.
    static std::uint32_t AddHash(std::uint32_t crc, std::uint32_t value);
    // Steps over every byte of bytes, in order; the register is not inverted.
    static std::uint32_t AddHash(std::uint32_t crc, std::span<const std::uint8_t> bytes);
    static constexpr std::uint32_t FinalizeHash(std::uint32_t crc) { return ~crc; }

    // The CRC-32 of the eight bytes of a then b, each lowest byte first.
    static std::uint32_t CalcChecksum(std::uint32_t a, std::uint32_t b);

    // The value's four bytes, most significant first.
    static constexpr std::array<std::uint8_t, 4> UInt32ToBigEndianBytes(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    }
};

}  // namespace metagen
