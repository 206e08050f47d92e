/*
 * Passes rotation, colour and intensity on to the directional light found beside the manager at
 * creation. The shared instance is kept by services::ManagerRegistration.
 */
#include "game/flow/LightManager.h"

#include "services/ManagerRegistration.h"
#include "support/log/PlatformLog.h"

namespace game {

LightManager* LightManager::Instance() {
    return services::ManagerRegistration<LightManager>::Instance();
}

void LightManager::OnCreate() {
    // The light is looked up whatever the outcome of registration, so a duplicate also holds one
    // until its object goes.
    services::ManagerRegistration<LightManager>::Register(*this);
    _light = engine::Ref<engine::DirectionalLight>(GetComponent<engine::DirectionalLight>());
    if (!_light) support::PlatformLog::Error("LightManager have not Light component.");
}

void LightManager::SetLightRotation(const glm::vec3& degrees) {
    if (_light) _light->GetTransform().SetEulerAngles(degrees);
}

void LightManager::SetLightColor(const engine::Color& color) {
    if (_light) _light->color = color;
}

void LightManager::SetLightIntensity(float intensity) {
    if (_light) _light->intensity = intensity;
}

}  // namespace game
