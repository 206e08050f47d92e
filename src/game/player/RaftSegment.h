#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "engine/environment/WaterSurface.h"
#include "game/loot/LootPoints.h"

namespace game {

// One cell of the raft. It exists while its object is active. Damage lowers its health; at 0 or
// below it breaks: its cups float away, it is deactivated, OnBreak is raised and then both its
// events drop every subscriber (the builder subscribes again when it builds the cell anew). After
// every frame it rides the level's wave, WATER_CLEARANCE above it.
class RaftSegment final : public engine::Component {
public:
    static constexpr float WATER_CLEARANCE = 0.05f;

    engine::Ref<engine::Transform> eatingPosition;
    engine::ResourceRef<engine::Template> activeFx;
    engine::ResourceRef<engine::Template> damageFx;

    template <class V>
    static void Fields(V& v) {
        v("eatingPosition", &RaftSegment::eatingPosition);
        v("activeFx", &RaftSegment::activeFx);
        v("damageFx", &RaftSegment::damageFx);
        v("_lootPointsContainer", &RaftSegment::_lootPointsContainer);
    }

    engine::Event<> OnDamage;
    engine::Event<> OnBreak;

    // Full health `health`; takes the level's water; turns to a random quarter-turn yaw; builds
    // the cup slots from the container's children.
    void Init(float health);
    // Built (again): active at full health, with the active effect.
    void Active();
    // Writes "DamagePart <name>", takes `damage`, raises OnDamage, then shows the damage effect or
    // breaks.
    void DamagePart(float damage);
    void Destroy();
    // One point back, up to full health.
    void Heal();

    LootPoints& GetLootPoints() { return _lootPoints; }
    bool ActiveSelf() const { return GetSceneObject().ActiveSelf(); }
    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    float HealthAmount() const { return _maxHealth != 0 ? _health / _maxHealth : 0; }

protected:
    void AfterUpdate() override;

private:
    friend class RaftBuilder;
    // Sets health directly, for the builder's repair.
    void AddHealth(float amount) { _health += amount; }
    void Spawn(const engine::ResourceRef<engine::Template>& effect) const;

    float _health = 3, _maxHealth = 3;
    engine::Ref<engine::SceneObject> _lootPointsContainer;
    LootPoints _lootPoints;
    engine::Ref<engine::WaterSurface> _water;
};

}  // namespace game
