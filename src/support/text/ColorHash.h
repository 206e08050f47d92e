#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

namespace support::Extensions {

// A repeatable RGBA colour for a number (to tell ids apart in debug views): the red, green and blue
// bytes of the number's Jenkins hash stretched so the smallest channel is 0 and the largest 0.75;
// (0.75, 0, 0) when the three bytes are equal. Alpha is 1.
glm::vec4 AsColor(std::int32_t number);

// Robert Jenkins' six-step 32-bit integer mix, all arithmetic modulo 2^32 on unsigned values.
std::uint32_t JenkinsHash(std::uint32_t value);

}  // namespace support::Extensions
