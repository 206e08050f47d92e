#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/environment/WaterSurface.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/Color.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/loot/LootPoints.h"

namespace game {

// One cell of the raft. It exists while its object is active. Damage lowers its health; at 0 or
// below it breaks: its cups float away, it is deactivated, OnBreak is raised and then both its
// events drop every subscriber (the builder subscribes again when it builds the cell anew). After
// every frame it rides the level's wave (the water's own HeightAt), WATER_CLEARANCE above it.
//
// Feedback: a built cell grows from BUILT_FROM of its size to its size over `buildTime` seconds with
// an overshoot (EaseOutBack); damage to a standing cell plays "hit" and, if the cell holds, shakes it
// sideways by up to `hitShake` world units and flashes its meshes towards `hitColor`, both fading out
// over `hitTime` seconds. A break ends both at once, so a cell built again starts from its own place
// and colours.
//
// Wear: a standing cell below full health shows it. Its meshes' own colours (which tint the meshes'
// vertex colours) blend towards `wornColor`, by `wornAmount` at one point left and in proportion to
// the points lost above that; full health shows the own colours. The colours follow every change
// of health at once (damage, Heal, the builder's repair, a rebuild), and the hit flash blends from
// and fades back to the worn colours. Shadow discs under the cell keep their colour.
class RaftSegment final : public engine::Component {
public:
    static constexpr float WATER_CLEARANCE = 0.05f;
    static constexpr float BUILT_FROM = 0.05f;

    engine::Ref<engine::Transform> eatingPosition;
    engine::ResourceRef<engine::Template> activeFx;
    engine::ResourceRef<engine::Template> damageFx;
    engine::Bounded<float, engine::NonNegative> buildTime = 0.4f;  // seconds
    engine::Bounded<float, engine::NonNegative> hitTime = 0.3f;    // seconds
    engine::Bounded<float, engine::NonNegative> hitShake = 0.12f;  // world units
    engine::Color hitColor{0.91f, 0.31f, 0.36f, 1};
    // A material colour like the meshes' own: a cool grey that dulls and darkens the deck's wood tints.
    engine::Color wornColor{0.62f, 0.7f, 0.8f, 1};
    engine::Bounded<float, engine::UnitInterval> wornAmount = 1;  // of the blend, at one point left

    template <class V>
    static void Fields(V& v) {
        v("eatingPosition", &RaftSegment::eatingPosition);
        v("activeFx", &RaftSegment::activeFx);
        v("damageFx", &RaftSegment::damageFx);
        v("_lootPointsContainer", &RaftSegment::_lootPointsContainer);
        v("buildTime", &RaftSegment::buildTime);
        v("hitTime", &RaftSegment::hitTime);
        v("hitShake", &RaftSegment::hitShake);
        v("hitColor", &RaftSegment::hitColor);
        v("wornColor", &RaftSegment::wornColor);
        v("wornAmount", &RaftSegment::wornAmount);
    }

    engine::Event<> OnDamage;
    engine::Event<> OnBreak;

    // Full health `health`; takes the level's water; turns to a random quarter-turn yaw; builds
    // the cup slots from the container's children. Its scale and its meshes' colours now are the
    // ones the feedback returns to.
    void Init(float health);
    // Built (again): active at full health, with the active effect, growing into place.
    void Active();
    // Writes "DamagePart <name>", takes `damage`, raises OnDamage, then shows the damage effect (and,
    // standing, the hit feedback) or breaks.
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
    // Adds to health, stopping at full health, for the builder's repair; the colours follow.
    void AddHealth(float amount);
    void Spawn(const engine::ResourceRef<engine::Template>& effect) const;
    // The damage effect where the segment stands: one of the kept instances (below the segment) that
    // has played out, played again, or a new one kept too. Bites come every few frames; they make no
    // objects once enough instances are kept for the bites that overlap.
    void PlayDamageEffect();
    void Grow();
    void Hit();
    // How far the wear blends towards wornColor now: 0 at full health or broken, wornAmount at one
    // point left or fewer.
    float Wear() const;
    // Blends every mesh of the cell from its worn colour (0) to hitColor (1).
    void Flash(float amount);
    // Recolours every mesh for the current health and flash.
    void Paint();
    void EndFeedback();

    float _health = 3, _maxHealth = 3;
    engine::Ref<engine::SceneObject> _lootPointsContainer;
    LootPoints _lootPoints;
    engine::Ref<engine::WaterSurface> _water;
    glm::vec3 _restScale{1, 1, 1};
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> _meshColors;
    float _flash = 0;
    // The bite's shake: from _shakeFrom out along _shakeAway and back.
    glm::vec3 _shakeFrom{0}, _shakeAway{0};
    engine::Tween _grow, _shake, _flashTween;
    struct KeptEffect {
        engine::Ref<engine::SceneObject> object;
        std::vector<engine::Ref<engine::ParticleSystem>> systems;
    };
    std::vector<KeptEffect> _damageEffects;
};

}  // namespace game
