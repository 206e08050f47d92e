#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include <glm/vec3.hpp>

// Stand-ins for the floating loot, the sharks and the coin camera (replaced by Board,
// AccumulativeLoot, SharkMotion, Unit and CoinCamera of the loot and shark layers when their issues
// land). Loot drifts back (−Z) at its speed; a shark keeps what it was given and dies on demand.

namespace game::standins {

class DriftingLoot : public engine::Component {
public:
    // World units per second, towards −Z.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    void SetWaterTransform(engine::Transform& water) { _water = engine::Ref<engine::Transform>(&water); }
    engine::Transform* WaterTransform() const { return _water.Get(); }

protected:
    void Update() override;

private:
    float _speed = 0;
    engine::Ref<engine::Transform> _water;
};

class Board final : public DriftingLoot {};
// The cup.
class AccumulativeLoot final : public DriftingLoot {};

class SharkMotion final : public engine::Component {
public:
    void Init(const glm::vec3& spawnPoint, float radius);
    const glm::vec3& SpawnPoint() const { return _spawnPoint; }
    float Radius() const { return _radius; }

private:
    glm::vec3 _spawnPoint{0, 0, 0};
    float _radius = 0;
};

// A creature with integer health; OnDie is raised once, when it reaches 0.
class Unit final : public engine::Component {
public:
    int health = 3;

    template <class V>
    static void Fields(V& v) {
        v("health", &Unit::health);
    }

    engine::Event<> OnDie;
    void Damage();

private:
    bool _dead = false;
};

class CoinCamera final : public engine::Component {};

}  // namespace game::standins
