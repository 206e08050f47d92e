#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/environment/DefaultLook.h"
#include "engine/environment/SkyGradient.h"
#include "engine/reflect/Color.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/render/Material.h"

namespace game {

// The look of a level (settings asset "EnvironmentSettings"): its sky (a SkyGradient asset), the
// flat ambient colour, the material its water surfaces take, and the scene light's rotation (Euler
// degrees), colour and intensity.
struct EnvironmentSettings {
    // The asset's name, for log lines.
    std::string name;
    engine::ResourceRef<engine::SkyGradient> skyboxMaterial;
    engine::Color ambientColor = engine::DEFAULT_AMBIENT;
    engine::Material waterMaterial{
        engine::DEFAULT_WATER_NEAR, engine::Shading::Flat, engine::Surface::Water, {}};
    glm::vec3 lightRotation{50, -30, 0};
    engine::Color lightColor = engine::DEFAULT_LIGHT_COLOR;
    float lightIntensity = engine::DEFAULT_LIGHT_INTENSITY;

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

    // Makes the sky the scene's sky (without one: an error line, and the rest still applies), sets
    // the flat ambient colour (engine::RenderSettings), and sets the light through LightManager's
    // Instance (an error line when there is none). Shows in the next rendered frame.
    void Apply() const;
};

}  // namespace game
