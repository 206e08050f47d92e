#pragma once

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/reflect/Color.h"

namespace engine {

// How the tween engine blends and rounds each kind of value. t may leave 0..1 (eased overshoot); at
// t = 0 and t = 1 the blends give the ends exactly.
inline float TweenLerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
template <glm::length_t N>
glm::vec<N, float> TweenLerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
    return from * (1 - t) + to * t;
}
// Along the shorter arc.
inline glm::quat TweenLerp(const glm::quat& from, const glm::quat& to, float t) {
    return glm::slerp(from, to, t);
}
inline Color TweenLerp(const Color& from, const Color& to, float t) {
    return {TweenLerp(from.r, to.r, t), TweenLerp(from.g, to.g, t), TweenLerp(from.b, to.b, t),
            TweenLerp(from.a, to.a, t)};
}

// To whole units, for snapping punches.
inline float TweenRound(float value) {
    return std::round(value);
}
template <glm::length_t N>
glm::vec<N, float> TweenRound(const glm::vec<N, float>& value) {
    return glm::round(value);
}

}  // namespace engine
