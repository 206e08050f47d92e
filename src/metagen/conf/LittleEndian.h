#pragma once

#include <cstdint>
#include <span>

namespace metagen {

// The bundle's fixed-width integers are little-endian, whatever the machine.
inline std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t, 4> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace metagen
