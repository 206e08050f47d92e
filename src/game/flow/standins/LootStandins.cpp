/*
 * Moves loot by frame time and counts a unit's health down to a single death event.
 */
#include "game/flow/standins/LootStandins.h"

#include "engine/core/World.h"

namespace game::standins {

void DriftingLoot::Update() {
    if (_speed == 0) return;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + glm::vec3(0, 0, -_speed * GetWorld().GetTime().DeltaTime()));
}

void SharkMotion::Init(const glm::vec3& spawnPoint, float radius) {
    _spawnPoint = spawnPoint;
    _radius = radius;
}

void Unit::Damage() {
    if (_dead) return;
    // With the default health of 3, two calls return here and the third raises OnDie.
    if (--health > 0) return;
    _dead = true;
    OnDie.Raise();
}

}  // namespace game::standins
