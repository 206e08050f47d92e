#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/io/Stream.h"

namespace metagen {

// CRC-32 of texts, bytes and files, and the short ids masked from it: 28-bit ids are the class ids
// of generated records, 20-bit ids are for smaller keys.
class Hash {
public:
    static constexpr std::uint32_t MASK_28 = 0x0FFFFFFFu;
    static constexpr std::uint32_t MASK_20 = 0x000FFFFFu;

    // The CRC-32 of the text's ASCII bytes (see TakeAsciiBytes for how UTF-8 characters outside
    // ASCII become 0x3F). Works through a fixed buffer on the stack: no allocation at any length,
    // no shared state.
    static std::uint32_t CRC32(std::string_view text);
    // CRC32 with the top four bits cleared.
    static std::uint32_t CRC28(std::string_view text) { return CRC32(text) & MASK_28; }
    // CRC32 with the top twelve bits cleared.
    static std::uint32_t CRC20(std::string_view text) { return CRC32(text) & MASK_20; }

    static std::uint32_t CRC32(std::span<const std::uint8_t> bytes);
    static std::uint32_t CRC28(std::span<const std::uint8_t> bytes) { return CRC32(bytes) & MASK_28; }
    static std::uint32_t CRC20(std::span<const std::uint8_t> bytes) { return CRC32(bytes) & MASK_20; }

    // Crc32::Compute of the stream: its bytes from the position to the end.
    static std::uint32_t CRC32(support::Stream& stream);

    // The CRC-32 of the whole file; throws support::IoError naming the path when it cannot be opened
    // or read.
    static std::uint32_t CRC32File(const std::string& path);

    // True when the file's CRC-32 equals expected. A mismatch logs the error line
    // "File CRC32 error: <path> <actual> VS <expected>" (unsigned decimals) through support::Log and
    // answers false; a file that cannot be opened or read answers false with no log line.
    static bool CheckFileCRC32(const std::string& path, std::uint32_t expected);
};

}  // namespace metagen
