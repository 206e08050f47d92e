/*
 * Drives a shark with coroutines: Init subscribes to the level's finish and starts Motion, which
 * awaits the spawning, circling, attacking and returning stages in turn. Those stages share
 * targetSegment and the shrinking trajectoryRadius, and they move through MoveTo, which passes
 * each wanted position to SharkClearance; the sinking of _Diving sets the height directly. The
 * finish event replaces whatever is running with Leave. Both ways out drop the level subscription
 * before destroying the object.
 */
#include "game/sharks/SharkMotion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/World.h"
#include "game/flow/Level.h"
#include "game/player/RaftBuilder.h"
#include "game/player/SessionLinks.h"
#include "game/sharks/Shark.h"
#include "game/sharks/SharkClearance.h"
#include "game/tween/Lerp.h"
#include "support/random/Random.h"

namespace game {
namespace {

// The facing that looks from `from` toward `to`; `fallback` when they coincide.
glm::quat Facing(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
    return engine::LookRotation(to - from).value_or(fallback);
}

}  // namespace

float SharkMotion::DeltaTime() const {
    return GetWorld().GetTime().DeltaTime();
}

void SharkMotion::Init(const glm::vec3& spawnPoint, float spawnRadius) {
    _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    _spawnPoint = spawnPoint;
    _spawnRadius = spawnRadius;
    if (Level* level = CurrentLevel()) level->OnFinish.Add(this, &SharkMotion::SwimAway);
    _motion = StartRoutine(Motion());
    model = engine::Ref<SharkModel>(GetSceneObject().GetComponentInChildren<SharkModel>(true));
    if (model) model->Init();
    Dive(true);
}

void SharkMotion::LeaveLevel() {
    if (Level* level = CurrentLevel()) level->OnFinish.Remove(this, &SharkMotion::SwimAway);
}

void SharkMotion::Dive(bool state) {
    // The callback may run long after this call, so it holds its own Ref to the collider and tests
    // it again instead of reaching through the component. Without a model there is no move to wait
    // for and the collider switches at once.
    const engine::Ref<engine::Collider> collider = _collider;
    const auto hittable = [collider, state] {
        if (collider) collider->SetEnabled(!state);
    };
    if (model)
        model->Dive(state, hittable);
    else
        hittable();
}

engine::Routine SharkMotion::Motion() {
    co_await Spawning();
    co_await Circling();
    for (;;) {
        co_await MoveToRaft();
        // True when there was no segment to go for, or when the target went inactive during the
        // swim. The shark then leaves for good instead of circling again.
        if (!targetSegment || !targetSegment->ActiveSelf()) {
            co_await ReturnOnCircle(_spawnRadius, returningSpeed);
            LeaveLevel();
            GetWorld().Destroy(GetSceneObject());
            co_return;
        }
        while (targetSegment && targetSegment->ActiveSelf()) {
            if (model) model->Attack(true);
            co_await engine::WaitSeconds(eatingTime);
            // The raft or the segment may be gone after the wait, so both are checked again.
            // Damage lands at the end of the wait: with eatingTime 2, the first bite comes 2 s
            // after the attack starts.
            if (RaftBuilder* raft = CurrentRaft(); raft && targetSegment)
                raft->TryDamage(*targetSegment, 1, RaftHarm::Bite);
            if (model) model->Attack(false);
        }
        co_await ReturnOnCircle(trajectoryRadius, spawningSpeed);
        co_await Circling();
    }
}

engine::Routine SharkMotion::Spawning() {
    glm::vec2 d = support::Random::InsideUnitCircle();
    // Only the direction of the random point is used, which puts the spawn on the rim of the
    // circle. A zero vector cannot be normalised, hence the fixed +x.
    d = glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(1, 0);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(glm::vec3(d.x, _spawnPoint.y, d.y) * _spawnRadius);
    RaftBuilder* raft = CurrentRaft();
    const glm::vec3 target = raft ? raft->GetTransform().Position() : glm::vec3(0);
    transform.SetRotation(Facing(transform.Position(), target, transform.Rotation()));
    while (glm::distance(transform.Position(), target) > trajectoryRadius) {
        // The step is a share of what remains, so the shark slows as it nears: at speed 1 and a
        // 0.02 s frame, 12 units become 11.76.
        MoveTo(Lerp(transform.Position(), target, spawningSpeed * DeltaTime()));
        co_await engine::NextFrame();
    }
}

engine::Routine SharkMotion::Circling() {
    // The endless circling runs as a routine of its own beside the timer. Its handle is a member
    // so that StopMotion can end it as well when the shark dies in mid-circle.
    _circling = StartRoutine(CirclingMotion());
    co_await engine::WaitSeconds(support::Random::Range(minCirclingTime, maxCirclingTime));
    _circling.Stop();
}

engine::Routine SharkMotion::CirclingMotion() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 start = transform.Position();
    float theta = glm::degrees(std::atan2(start.z, start.x));
    for (;;) {
        const float radius = trajectoryRadius;
        const float step = DeltaTime() * circlingSpeed;
        const float height = transform.Position().y;
        const float here = glm::radians(theta), next = glm::radians(theta + step);
        MoveTo({radius * std::cos(here), height, radius * std::sin(here)});
        const glm::vec3 ahead{radius * std::cos(next), height, radius * std::sin(next)};
        transform.SetRotation(Slerp(transform.Rotation(),
                                    Facing(transform.Position(), ahead, transform.Rotation()),
                                    rotationSpeed * DeltaTime()));
        // A push by another shark's body stays: the circle goes on from where the shark is.
        const glm::vec3 at = transform.Position();
        // At the exact centre there is no angle to read, so the previous theta is kept.
        if (at.x != 0 || at.z != 0) theta = glm::degrees(std::atan2(at.z, at.x));
        theta += step;
        // This changes the field itself, so later circles start smaller: 10 s at 0.05 takes the
        // radius from 6 to 5.5.
        trajectoryRadius -= DeltaTime() * radiusChangingSpeed;
        co_await engine::NextFrame();
    }
}

engine::Routine SharkMotion::Approach(glm::vec3 target, glm::quat facing, float speed) {
    engine::Transform& transform = GetTransform();
    int stalled = 0;
    while (glm::distance(transform.Position(), target) > ARRIVAL_DISTANCE && stalled < STALLED_FRAMES) {
        const float before = glm::distance(transform.Position(), target);
        // Capped at 1 so that a long frame lands on the target instead of passing it.
        const float step = std::min(1.0f, speed * DeltaTime());
        MoveTo(Lerp(transform.Position(), target, step));
        const float progress = before - glm::distance(transform.Position(), target);
        // An unhindered move covers step * before; less than a quarter of that counts as blocked.
        // From 8 units away with step 0.02 the full move is 0.16, so progress below 0.04 adds to
        // the count, and one better frame resets it.
        stalled = progress < 0.25f * step * before ? stalled + 1 : 0;
        transform.SetRotation(Slerp(transform.Rotation(), facing, rotationSpeed * DeltaTime()));
        co_await engine::NextFrame();
    }
}

void SharkMotion::MoveTo(const glm::vec3& position) {
    std::vector<glm::vec3> sharks, segments;
    if (const Level* level = CurrentLevel())
        for (const engine::Ref<engine::SceneObject>& enemy : level->Enemies()) {
            // The shark's own position must stay out of the list, or Resolve would push it away
            // from where it already is.
            if (!enemy || enemy.Get() == &GetSceneObject()) continue;
            // Dead sharks no longer take up room, so the living can swim through them.
            if (const Shark* shark = enemy->GetComponent<Shark>(); shark && shark->IsDead()) continue;
            sharks.push_back(enemy->GetTransform().Position());
        }
    if (const RaftBuilder* raft = CurrentRaft())
        for (const engine::Ref<RaftSegment>& segment : raft->segments)
            if (segment && segment->ActiveSelf()) segments.push_back(segment->GetTransform().Position());
    engine::Transform& transform = GetTransform();
    // The current position serves as the fallback, so a shark with no free exit stays put for this
    // frame.
    transform.SetPosition(SharkClearance::Resolve(position, transform.Position(), sharks, segments));
}

engine::Routine SharkMotion::MoveToRaft() {
    RaftBuilder* raft = CurrentRaft();
    targetSegment =
        engine::Ref<RaftSegment>(raft ? raft->GetNearSegment(GetTransform().Position()) : nullptr);
    if (!targetSegment) co_return;
    const engine::Transform& eating =
        targetSegment->eatingPosition ? *targetSegment->eatingPosition : targetSegment->GetTransform();
    // Position and facing are copied before the first wait, so the swim does not depend on the
    // segment still existing.
    const glm::vec3 target = eating.Position();
    const glm::quat facing = Facing(GetTransform().Position(), target, GetTransform().Rotation());
    co_await Approach(target, facing, attackSpeed);
    Dive(false);
}

engine::Routine SharkMotion::ReturnOnCircle(float radius, float swimmingSpeed) {
    Dive(true);
    const glm::vec3 position = GetTransform().Position();
    // The target lies on the ray from the world origin through the shark: from (3, 0, 4) with
    // radius 6 it is (3.6, 0, 4.8). At the origin itself there is no ray, so +x is taken.
    const glm::vec3 n = glm::length(position) > 0 ? glm::normalize(position) : glm::vec3(1, 0, 0);
    const glm::vec3 target = glm::vec3(n.x, 0, n.z) * radius;
    co_await Approach(target, Facing(position, target, GetTransform().Rotation()), swimmingSpeed);
}

engine::Routine SharkMotion::_Diving() {
    for (;;) {
        GetTransform().SetPosition(GetTransform().Position() +
                                   glm::vec3(0, -1, 0) * DeltaTime() * divingSpeed);
        co_await engine::NextFrame();
    }
}

void SharkMotion::StartDiving() {
    // Stopping the earlier sinking first keeps two routines from lowering the shark at double
    // speed.
    _diving.Stop();
    _diving = StartRoutine(_Diving());
}

void SharkMotion::StopMotion() {
    _motion.Stop();
    _circling.Stop();
    if (model) model->Die();
}

void SharkMotion::SwimAway() {
    // Motion and circling have to end first, or they would go on moving the shark against Leave.
    StopAllRoutines();
    StartRoutine(Leave());
}

engine::Routine SharkMotion::Leave() {
    StartDiving();
    co_await ReturnOnCircle(_spawnRadius, returningSpeed);
    _diving.Stop();
    LeaveLevel();
    GetWorld().Destroy(GetSceneObject());
}

}  // namespace game
