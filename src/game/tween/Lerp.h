#pragma once

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Color.h"

namespace game {

// Blends from `a` to `b` by `t` clamped to [0, 1], as every blend of the game's motion does.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Along the shorter arc.
inline glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace game
