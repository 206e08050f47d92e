/*
 * Carries one cell's health and shows it through colour, shake, growth and particles. DamagePart
 * leads either to the hit feedback or to Destroy, and Active brings a broken cell back. Paint is
 * the one place that writes mesh colours, working from _health and _flash, so code changing either
 * must call it afterwards. Init has to run first, because it records the scale and colours that
 * the others return to.
 */
#include "game/player/RaftSegment.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Rotation.h"
#include "engine/core/TransformExtensions.h"
#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Level.h"
#include "game/player/SessionLinks.h"
#include "services/AudioManager.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {

void RaftSegment::Init(float health) {
    _health = _maxHealth = health;
    if (Level* level = CurrentLevel()) _water = engine::Ref<engine::WaterSurface>(level->Water());
    // The upper bound is exclusive, so the draw is -2, -1, 0 or 1 and the yaw -180, -90, 0 or 90
    // degrees.
    const auto quarter = static_cast<float>(support::Random::Range(-2, 2));
    GetTransform().SetEulerAngles({0, quarter * 90, 0});
    std::vector<engine::SceneObject*> points;
    if (_lootPointsContainer) {
        engine::Transform& container = _lootPointsContainer->GetTransform();
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            points.push_back(&container.GetChild(i).GetSceneObject());
    }
    _lootPoints = LootPoints(points);
    // Has to be read before any growth starts, or a shrunken scale would become the rest scale.
    _restScale = GetTransform().LocalScale();
    std::vector<engine::MeshRenderer*> meshes;
    GetSceneObject().GetComponentsInChildren(meshes, true);
    _meshColors.clear();
    for (engine::MeshRenderer* mesh : meshes)
        if (mesh->material.surface != engine::Surface::Shadow)
            _meshColors.emplace_back(engine::Ref<engine::MeshRenderer>(mesh), mesh->material.color);
    Paint();
}

void RaftSegment::Spawn(const engine::ResourceRef<engine::Template>& effect) const {
    if (effect) engine::Instantiate(effect.Shared(), GetTransform().Position(), glm::quat(1, 0, 0, 0));
}

namespace {

// Where a spawned effect stands: at that point, unturned.
void Place(engine::Transform& effect, const glm::vec3& at) {
    effect.SetPosition(at);
    effect.SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace

void RaftSegment::PlayDamageEffect() {
    if (!damageFx) return;
    const glm::vec3 at = GetTransform().Position();
    for (KeptEffect& effect : _damageEffects) {
        if (!effect.object) continue;
        // An instance is free again only when all its systems are idle; a system that no longer
        // exists counts as idle.
        const bool playedOut = std::all_of(effect.systems.begin(), effect.systems.end(),
                                           [](const auto& system) { return !system || system->IsIdle(); });
        if (!playedOut) continue;
        Place(effect.object->GetTransform(), at);
        for (const auto& system : effect.systems)
            if (system) system->emitting = true;
        return;
    }
    // Below the segment, so that the kept instances go with it; the particles fly in the world.
    engine::SceneObject& made = engine::Instantiate(damageFx.Shared(), &GetTransform());
    Place(made.GetTransform(), at);
    std::vector<engine::ParticleSystem*> systems;
    made.GetComponentsInChildren(systems, true);
    KeptEffect effect{engine::Ref<engine::SceneObject>(&made), {}};
    for (engine::ParticleSystem* system : systems) {
        // Kept for the next bite instead of going once it has played.
        system->destroyWhenDone = false;
        effect.systems.emplace_back(system);
    }
    _damageEffects.push_back(std::move(effect));
}

void RaftSegment::Active() {
    GetSceneObject().SetActive(true);
    _health = _maxHealth;
    Paint();
    Spawn(activeFx);
    Grow();
}

void RaftSegment::Grow() {
    engine::Transform& transform = GetTransform();
    // An unfinished growth is dropped, so that two tweens never write the scale together.
    _grow.Kill();
    transform.SetLocalScale(_restScale * BUILT_FROM);
    _grow = engine::TweenValue<glm::vec3>(
                *this, [&transform] { return transform.LocalScale(); },
                [&transform](const glm::vec3& scale) { transform.SetLocalScale(scale); }, _restScale,
                buildTime.Get())
                .SetEase(engine::Ease::EaseOutBack);
}

void RaftSegment::Hit() {
    // A fresh shake starts from where the last one would have ended, never from an offset.
    _shake.Complete();
    const float angle = support::Random::Range(0.0f, 6.2831853f);
    _shakeFrom = GetTransform().LocalPosition();
    // A random level direction, hitShake long. Start and offset are members because the kept tween
    // reads them on each step, so a restart picks up the new values.
    _shakeAway = glm::vec3(std::cos(angle), 0, std::sin(angle)) * hitShake.Get();
    // Both tweens are made once and restarted on every bite, which comes every few frames.
    if (_shake.IsActive()) {
        _shake.Restart();
    } else {
        _shake = engine::TweenPunch<float>(
                     *this, [] { return 0.0f; },
                     [this](const float& punch) {
                         GetTransform().SetLocalPosition(_shakeFrom + _shakeAway * punch);
                     },
                     1.0f, hitTime.Get())
                     .Keep();
    }
    // Must come before the tween, which takes its starting value from _flash and fades it to 0.
    Flash(1);
    if (_flashTween.IsActive()) {
        _flashTween.Restart();
    } else {
        _flashTween = engine::TweenValue<float>(
                          *this, [this] { return _flash; }, [this](const float& amount) { Flash(amount); },
                          0.0f, hitTime.Get())
                          .Keep();
    }
}

// With full health 3 and wornAmount 1, the span is 2: health 2 gives 0.5, health 1 gives 1, and
// health 0.5 is capped at 1.
float RaftSegment::Wear() const {
    const float lost = _maxHealth - _health;
    if (!ActiveSelf() || lost <= 0) return 0;
    // The span from full health down to one point left; a cell of one point is worn by any loss.
    const float span = _maxHealth - 1;
    return wornAmount.Get() * (span > 0 ? std::min(lost / span, 1.0f) : 1.0f);
}

void RaftSegment::Flash(float amount) {
    _flash = amount;
    Paint();
}

// Each pass blends from the stored own colour, never from the current one, so repeated calls do
// not build up. Alpha stays the mesh's own.
void RaftSegment::Paint() {
    const float wear = Wear();
    for (const auto& [mesh, color] : _meshColors)
        if (engine::MeshRenderer* renderer = mesh.Get()) {
            const engine::Color worn =
                engine::TweenLerp(color, engine::Color{wornColor.r, wornColor.g, wornColor.b, color.a}, wear);
            renderer->material.color =
                engine::TweenLerp(worn, engine::Color{hitColor.r, hitColor.g, hitColor.b, color.a}, _flash);
        }
}

void RaftSegment::EndFeedback() {
    _grow.Complete();
    _shake.Complete();
    _flashTween.Complete();
}

void RaftSegment::DamagePart(float damage) {
    // Composed in place: bites come every few frames and must not allocate.
    std::array<char, 128> line{};
    const auto written = fmt::format_to_n(line.data(), line.size(), "DamagePart {}", GetSceneObject().Name());
    // The formatter reports the full length even when the text was cut to fit, so the view is
    // limited to the buffer.
    support::PlatformLog::Info(std::string_view(line.data(), std::min(written.size, line.size())));
    const bool standing = ActiveSelf();
    if (services::AudioManager* audio = services::AudioManager::Instance(); audio && standing)
        audio->Play("hit");
    _health -= damage;
    Paint();
    // Raised before the test for a break, so a fatal hit sends OnDamage first and OnBreak after
    // it.
    OnDamage.Raise();
    if (_health > 0) {
        PlayDamageEffect();
        if (standing) Hit();
    } else {
        Destroy();
    }
}

// The order matters. Feedback ends first, leaving scale, place and flash at rest. The object is
// deactivated before Paint, which then sees no wear and restores the own colours, and before
// OnBreak, whose listener counts standing segments. The events are cleared last, or the builder
// would miss the break.
void RaftSegment::Destroy() {
    Spawn(activeFx);
    EndFeedback();
    _lootPoints.RemoveAllLoot();
    GetSceneObject().SetActive(false);
    Paint();
    OnBreak.Raise();
    OnDamage.Clear();
    OnBreak.Clear();
}

void RaftSegment::Heal() {
    AddHealth(1);
}

// Raises no event, so the builder calls ChangeHealth itself after a repair. From 2.5 of 3, adding
// 1 stops at 3.
void RaftSegment::AddHealth(float amount) {
    if (_health >= _maxHealth) return;
    _health = std::min(_health + amount, _maxHealth);
    Paint();
}

void RaftSegment::AfterUpdate() {
    const engine::WaterSurface* water = _water.Get();
    if (!water) return;
    const glm::vec3 position = GetTransform().Position();
    const float rest = water->GetTransform().Position().y;
    // Only the height is replaced, so a sideways shake is kept. With the water at 0 and a wave of
    // 0.3, the cell sits at 0.35.
    engine::TransformExtensions::SetPositionY(
        GetTransform(), rest + water->HeightAt(position.x, position.z) + WATER_CLEARANCE);
}

}  // namespace game
