#pragma once

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

namespace support::Extensions {

// The value GetMaxX and GetMaxY answer for no vectors: the lowest finite float.
inline constexpr float NO_MAX_COORDINATE = -3.4028235e38f;

// The largest element; 0 for no elements.
std::int32_t Max(std::span<const std::int32_t> values);

// The largest x or y among the vectors; NO_MAX_COORDINATE for none. NaN components are passed over.
float GetMaxX(std::span<const glm::vec3> vectors);
float GetMaxY(std::span<const glm::vec3> vectors);

}  // namespace support::Extensions
