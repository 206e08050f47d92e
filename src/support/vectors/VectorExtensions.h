#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace support::Extensions {

// The vector that stands for "no position": all three components negative infinity.
inline const glm::vec3 EMPTY_VECTOR{-std::numeric_limits<float>::infinity()};

// True when no component is NaN (infinities are valid).
inline bool IsValid(const glm::vec3& v) {
    return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z);
}

// True when all three components are negative infinity, as in EMPTY_VECTOR.
inline bool IsEmpty(const glm::vec3& v) {
    return v == EMPTY_VECTOR;
}

// The ground-plane coordinates (x, z) of a world vector.
inline glm::vec2 FromXZ(const glm::vec3& v) {
    return {v.x, v.z};
}

// The ground-plane point (x, 0, y) of a 2D vector.
inline glm::vec3 FromXY(const glm::vec2& v) {
    return {v.x, 0.0f, v.y};
}

// v flattened onto the ground plane: (x, 0, z).
inline glm::vec3 ToXZ(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

// Exchanges the two vectors (2D or 3D), at once.
template <glm::length_t L, glm::qualifier Q>
void InvertVectors(glm::vec<L, float, Q>& a, glm::vec<L, float, Q>& b) {
    std::swap(a, b);
}

}  // namespace support::Extensions
