#include "game/flow/LightManager.h"

#include "game/flow/ManagerInstance.h"
#include "support/log/PlatformLog.h"

namespace game {

LightManager* LightManager::Instance() {
    return ManagerInstance<LightManager>::Instance();
}

void LightManager::OnCreate() {
    ManagerInstance<LightManager>::Register(*this);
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
