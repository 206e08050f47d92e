/*
 * Computes the light's direction and colour afresh on each call.
 */
#include "engine/environment/DirectionalLight.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

glm::vec3 DirectionalLight::Direction() const {
    return GetTransform().Forward();
}

Color DirectionalLight::Radiance() const {
    // NaN also becomes 0, since std::max then returns its first argument.
    const float scale = std::max(0.0f, intensity.Get());
    return {color.r * scale, color.g * scale, color.b * scale, color.a};
}

}  // namespace engine
