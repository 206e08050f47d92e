#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/player/RaftSegment.h"
#include "game/sharks/SharkModel.h"

namespace game {

// A shark's life around the raft at the world origin: it arrives from `_spawnRadius` submerged,
// circles for 2..10 s (its circling radius shrinking for good), swims in submerged to the nearest
// outer segment, surfaces and bites it for 1 damage every `eatingTime` seconds until it breaks, then
// returns to its circle and goes again. When the level's time is up it dives and leaves. It can be
// hit only while surfaced: its collider is on from the end of a surfacing to the end of a dive.
// Its body is solid as it swims: it keeps apart from the other sharks and never crosses a standing
// segment of the raft.
//
// Approach factors (attackSpeed, spawningSpeed, returningSpeed, rotationSpeed) move a value part of
// the way each frame: lerp(current, target, factor * frame time). Angles are degrees, times seconds.
class SharkMotion final : public engine::Component {
public:
    // Distance at which an approach counts as arrived, world units.
    static constexpr float ARRIVAL_DISTANCE = 1;
    // Frames in a row that an approach may stay blocked (by another shark's body, say) before it
    // counts as arrived where it got to.
    static constexpr int STALLED_FRAMES = 30;

    float circlingSpeed = 30;
    float radiusChangingSpeed = 0.05f;
    float trajectoryRadius = 6;
    float attackSpeed = 1;
    float spawningSpeed = 1;
    float returningSpeed = 1;
    float divingSpeed = 1;
    float rotationSpeed = 5;
    float minCirclingTime = 2, maxCirclingTime = 10;
    float eatingTime = 2;

    template <class V>
    static void Fields(V& v) {
        v("circlingSpeed", &SharkMotion::circlingSpeed);
        v("radiusChangingSpeed", &SharkMotion::radiusChangingSpeed);
        v("trajectoryRadius", &SharkMotion::trajectoryRadius);
        v("attackSpeed", &SharkMotion::attackSpeed);
        v("spawningSpeed", &SharkMotion::spawningSpeed);
        v("returningSpeed", &SharkMotion::returningSpeed);
        v("divingSpeed", &SharkMotion::divingSpeed);
        v("rotationSpeed", &SharkMotion::rotationSpeed);
        v("minCirclingTime", &SharkMotion::minCirclingTime);
        v("maxCirclingTime", &SharkMotion::maxCirclingTime);
        v("eatingTime", &SharkMotion::eatingTime);
    }

    // Starts the shark; called once by the level.
    void Init(const glm::vec3& spawnPoint, float spawnRadius);
    // Stops the motion and plays the model's death.
    void StopMotion();
    // Subscribed to the level's OnFinish: dive and leave, then the shark is destroyed.
    void SwimAway();
    // The endless sinking.
    void StartDiving();
    void StopDiving() { _diving.Stop(); }
    void Dive(bool state);
    // Drops the subscription to the level's OnFinish.
    void LeaveLevel();

    RaftSegment* TargetSegment() const { return targetSegment.Get(); }
    const glm::vec3& SpawnPoint() const { return _spawnPoint; }
    float SpawnRadius() const { return _spawnRadius; }
    SharkModel* Model() const { return model.Get(); }

private:
    engine::Routine Motion();
    engine::Routine Spawning();
    engine::Routine Circling();
    engine::Routine CirclingMotion();
    engine::Routine MoveToRaft();
    engine::Routine ReturnOnCircle(float radius, float swimmingSpeed);
    engine::Routine _Diving();
    engine::Routine Leave();
    // Approaches `target` and turns toward `facing` each frame until within ARRIVAL_DISTANCE, or
    // until it has been blocked for STALLED_FRAMES.
    engine::Routine Approach(glm::vec3 target, glm::quat facing, float speed);
    // Moves the shark towards `position` as far as its body lets it (SharkClearance): apart from the
    // level's other live sharks and out of the raft's standing segments.
    void MoveTo(const glm::vec3& position);
    float DeltaTime() const;

    engine::Ref<SharkModel> model;
    glm::vec3 _spawnPoint{0};
    float _spawnRadius = 0;
    engine::Ref<RaftSegment> targetSegment;
    engine::RoutineHandle _motion, _circling, _diving;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
