/*
 * Pushes a level's look into shared scene state: sky and ambient colour into the current
 * RenderSettings, then the light through LightManager. The water material is not applied here.
 */
#include "game/flow/EnvironmentSettings.h"

#include "engine/environment/RenderSettings.h"
#include "game/flow/LightManager.h"
#include "support/log/PlatformLog.h"

namespace game {

void EnvironmentSettings::Apply() const {
    engine::RenderSettings& look = engine::RenderSettings::Current();
    if (skyboxMaterial)
        look.sky = *skyboxMaterial;
    else
        support::PlatformLog::Error("Environment settings " + name + " not set skybox");
    look.ambientColor = ambientColor;
    // Looked up last, so a scene without a LightManager still gets its sky and ambient colour.
    LightManager* light = LightManager::Instance();
    if (!light) {
        support::PlatformLog::Error("Environment settings " + name +
                                    ": there is no LightManager to light the scene");
        return;
    }
    light->SetLightRotation(lightRotation);
    light->SetLightColor(lightColor);
    light->SetLightIntensity(lightIntensity);
}

}  // namespace game
