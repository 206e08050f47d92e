#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/environment/DirectionalLight.h"
#include "engine/reflect/Color.h"

namespace game {

// The one scene light's manager, made by the session's first load from the template "LightManager".
// The first one created becomes Instance and survives scene loads; a later one destroys its own
// object. Either way it takes the light on its object; without one it logs
// "LightManager have not Light component." and its setters do nothing.
class LightManager final : public engine::Component {
public:
    static LightManager* Instance();

    // Euler angles in degrees; takes effect at once.
    void SetLightRotation(const glm::vec3& degrees);
    void SetLightColor(const engine::Color& color);
    void SetLightIntensity(float intensity);

    engine::DirectionalLight* GetLight() const { return _light.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::DirectionalLight> _light;
};

}  // namespace game
