#include "game/player/RaftSegment.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/TransformExtensions.h"
#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/Level.h"
#include "game/player/SessionLinks.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"

namespace game {

void RaftSegment::Init(float health) {
    _health = _maxHealth = health;
    if (Level* level = CurrentLevel()) _water = engine::Ref<engine::WaterSurface>(level->Water());
    const auto quarter = static_cast<float>(support::Random::Range(-2, 2));
    GetTransform().SetEulerAngles({0, quarter * 90, 0});
    std::vector<engine::SceneObject*> points;
    if (_lootPointsContainer) {
        engine::Transform& container = _lootPointsContainer->GetTransform();
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            points.push_back(&container.GetChild(i).GetSceneObject());
    }
    _lootPoints = LootPoints(points);
}

void RaftSegment::Spawn(const engine::ResourceRef<engine::Template>& effect) const {
    if (effect) engine::Instantiate(effect.Shared(), GetTransform().Position(), glm::quat(1, 0, 0, 0));
}

void RaftSegment::Active() {
    GetSceneObject().SetActive(true);
    _health = _maxHealth;
    Spawn(activeFx);
}

void RaftSegment::DamagePart(float damage) {
    // Composed in place: bites come every few frames and must not allocate.
    std::array<char, 128> line{};
    const auto written = fmt::format_to_n(line.data(), line.size(), "DamagePart {}", GetSceneObject().Name());
    support::PlatformLog::Info(std::string_view(line.data(), std::min(written.size, line.size())));
    _health -= damage;
    OnDamage.Raise();
    if (_health > 0)
        Spawn(damageFx);
    else
        Destroy();
}

void RaftSegment::Destroy() {
    Spawn(activeFx);
    _lootPoints.RemoveAllLoot();
    GetSceneObject().SetActive(false);
    OnBreak.Raise();
    OnDamage.Clear();
    OnBreak.Clear();
}

void RaftSegment::Heal() {
    if (_health < _maxHealth) _health += 1;
}

void RaftSegment::AfterUpdate() {
    const engine::WaterSurface* water = _water.Get();
    if (!water) return;
    const glm::vec3 position = GetTransform().Position();
    const float height = water->HeightAt(position.x, position.z);
    engine::TransformExtensions::SetPositionY(GetTransform(), height + WATER_CLEARANCE);
}

}  // namespace game
