#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/reflect/Color.h"
#include "engine/reflect/ResourceRef.h"
#include "game/flow/standins/LookStandins.h"

namespace game {

// The look of a level (settings asset "EnvironmentSettings"): sky, flat ambient colour, the water
// material its water surfaces take, and the scene light's rotation (Euler degrees), colour and
// intensity.
struct EnvironmentSettings {
    // The asset's name, for log lines.
    std::string name;
    engine::ResourceRef<standins::Material> skyboxMaterial;
    engine::Color ambientColor{0.56f, 0.72f, 0.85f, 1};
    engine::ResourceRef<standins::Material> waterMaterial;
    glm::vec3 lightRotation{50, -30, 0};
    engine::Color lightColor{1, 0.945f, 0.84f, 1};
    float lightIntensity = 1.1f;

    template <class V>
    static void Fields(V& v) {
        v("name", &EnvironmentSettings::name);
        v("skyboxMaterial", &EnvironmentSettings::skyboxMaterial);
        v("ambientColor", &EnvironmentSettings::ambientColor);
        v("waterMaterial", &EnvironmentSettings::waterMaterial);
        v("lightRotation", &EnvironmentSettings::lightRotation);
        v("lightColor", &EnvironmentSettings::lightColor);
        v("lightIntensity", &EnvironmentSettings::lightIntensity);
    }

    // Makes the sky material the scene's sky (without one: an error line, and the rest still
    // applies), sets flat ambient light of ambientColor, and sets the light through LightManager's
    // Instance (an error line when there is none). Takes effect at once.
    void Apply() const;
};

}  // namespace game
