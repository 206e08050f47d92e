/*
 * Pops a coin out and then draws it to the player. Move picks a random heading and length, PopOut
 * turns them into an offset, and Flight carries the coin along that offset and on to the player.
 * Spin runs beside it as a second routine; it writes rotation while Flight writes position, so the
 * two do not disturb each other.
 */
#include "game/loot/LootCoin.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "game/flow/Level.h"
#include "game/player/Player.h"
#include "game/player/SessionLinks.h"
#include "game/tween/Lerp.h"
#include "game/tween/Tween.h"
#include "support/random/Random.h"

namespace game {
namespace {

// Falls back to the world origin without a level or player, so a coin in flight still has a target
// and finishes.
glm::vec3 PlayerPosition() {
    Level* level = CurrentLevel();
    return level && level->Player() ? level->Player()->GetTransform().Position() : glm::vec3(0);
}

}  // namespace

glm::vec3 LootCoin::PopOut(float headingDegrees, float force) const {
    const float a = glm::radians(headingDegrees);
    const glm::vec3 heading{-std::sin(a), 0, std::cos(a)};
    // The clamp keeps the pop-out from pointing below the horizon or tipping back past the
    // vertical. Heading 90, elevation 70 and force 2 give about (-0.68, 1.88, 0).
    const float elevation = glm::radians(std::clamp(_angleForce, 0.0f, 90.0f));
    const glm::vec3 turned = heading * std::cos(elevation) + glm::vec3(0, 1, 0) * std::sin(elevation);
    return glm::normalize(turned) * force;
}

void LootCoin::Move() {
    const auto heading = static_cast<float>(support::Random::Range(-180, 180));
    StartRoutine(Flight(PopOut(heading, support::Random::Range(minForce, maxForce))));
}

// Has no end of its own: Flight keeps the handle and stops it.
engine::Routine LootCoin::Spin() {
    for (;;) {
        engine::Transform& transform = GetTransform();
        const float step = glm::radians(SPIN_SPEED * GetWorld().GetTime().DeltaTime());
        transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(step, glm::vec3(0, 1, 0)));
        co_await engine::NextFrame();
    }
}

engine::Routine LootCoin::Flight(glm::vec3 popOut) {
    const engine::RoutineHandle spin = StartRoutine(Spin());
    engine::Transform& transform = GetTransform();
    const glm::vec3 start = transform.Position();
    for (float elapsed = 0; elapsed < POP_TIME; elapsed += GetWorld().GetTime().DeltaTime()) {
        transform.SetPosition(Lerp(start, start + popOut, _dropCurve.Evaluate(elapsed / POP_TIME)));
        co_await engine::NextFrame();
    }
    // Read back from the transform because the loop makes no step at exactly POP_TIME and the
    // curve need not end at 1; the second leg thus starts without a jump.
    const glm::vec3 from = transform.Position();
    co_await Tween::RunTween(FLY_TIME, [this, from](float t) {
        GetTransform().SetPosition(Lerp(from, PlayerPosition() + glm::vec3(0, 1, 0), _moveCurve.Evaluate(t)));
    });
    spin.Stop();
    if (destroyFx) {
        engine::SceneObject& effect = engine::Instantiate(destroyFx.Shared());
        effect.GetTransform().SetPosition(transform.Position());
    }
    GetWorld().Destroy(GetSceneObject());
}

}  // namespace game
