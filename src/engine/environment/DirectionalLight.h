#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/environment/DefaultLook.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/Color.h"

namespace engine {

// The scene's sun: parallel light shining along its object's forward (+Z), so that turning the
// object (Transform::SetEulerAngles) turns the light. The renderer lights the scene with the first
// active and enabled one it finds. Changes take effect in the next rendered frame.
class DirectionalLight final : public Component {
public:
    Color color = DEFAULT_LIGHT_COLOR;
    // Multiplies the colour; 0 is dark. A negative value set from code counts as 0.
    Bounded<float, NonNegative> intensity = DEFAULT_LIGHT_INTENSITY;

    template <class V>
    static void Fields(V& v) {
        v("color", &DirectionalLight::color);
        v("intensity", &DirectionalLight::intensity);
    }

    // The unit world direction the light travels in.
    glm::vec3 Direction() const;
    // The colour times the intensity, alpha kept: what a lit surface facing the light receives.
    Color Radiance() const;
};

}  // namespace engine
