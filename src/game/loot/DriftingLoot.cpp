/*
 * Gives a floating item its random first pose, drifts it steadily and ends the drift when it is
 * caught, with _moving as the switch between these stages.
 */
#include "game/loot/DriftingLoot.h"

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "support/random/Random.h"

namespace game {

void DriftingLoot::OnFirstFrame() {
    GetTransform().SetEulerAngles(
        {support::Random::Range(-30.0f, 30.0f), support::Random::Range(0.0f, 180.0f), 0});
    _moving = true;
}

void DriftingLoot::Update() {
    if (!_moving || _speed == 0) return;
    engine::Transform& transform = GetTransform();
    // Scaled by the frame time: at speed 2, a frame of 0.05 s moves it 0.1 units.
    transform.SetPosition(transform.Position() +
                          glm::vec3(0, 0, -1) * GetWorld().GetTime().DeltaTime() * _speed);
}

void DriftingLoot::Caught(std::int32_t layer) {
    _moving = false;
    GetSceneObject().SetLayer(layer);
    if (grabFx) engine::Instantiate(grabFx.Shared(), GetTransform().Position(), glm::quat(1, 0, 0, 0));
}

}  // namespace game
