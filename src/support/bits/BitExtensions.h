#pragma once

#include <cstdint>

namespace support::Extensions {

// Whether bit number bit (taken modulo 32, as the processor's shift does) of value is set.
constexpr bool BitIsSet(std::uint32_t value, std::int32_t bit) {
    return (value >> (static_cast<std::uint32_t>(bit) & 31u) & 1u) != 0;
}

// value with bit number bit (modulo 32) set or cleared.
constexpr std::uint32_t BitSet(std::uint32_t value, std::int32_t bit, bool flag) {
    const std::uint32_t mask = 1u << (static_cast<std::uint32_t>(bit) & 31u);
    return flag ? value | mask : value & ~mask;
}

// Whether bit number bit (taken modulo 64) of the 64-bit mask is set.
constexpr bool MaskIsSet(std::int64_t mask, std::int32_t bit) {
    return (static_cast<std::uint64_t>(mask) >> (static_cast<std::uint32_t>(bit) & 63u) & 1u) != 0;
}

// Sets or clears bit number bit (modulo 64) of mask, at once.
constexpr void MaskSet(std::int64_t& mask, std::int32_t bit, bool flag) {
    const std::uint64_t one = std::uint64_t{1} << (static_cast<std::uint32_t>(bit) & 63u);
    const auto bits = static_cast<std::uint64_t>(mask);
    mask = static_cast<std::int64_t>(flag ? bits | one : bits & ~one);
}

constexpr bool ToBool(std::uint8_t value) {
    return value != 0;
}

constexpr std::uint8_t ToByte(bool value) {
    return value ? 1 : 0;
}

}  // namespace support::Extensions
