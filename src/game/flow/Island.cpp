/*
 * Moves the island straight along −Z from Init until the routine's distance or Z test ends the
 * trip, then runs the callback once.
 */
#include "game/flow/Island.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"

namespace game {

void Island::Init(float speed, std::function<void()> callback) {
    _speed = speed;
    // This is a full 3D distance, so a sideways or vertical offset of the docking point lengthens
    // the radius too.
    _radius = conectionPoint ? glm::distance(GetTransform().Position(), conectionPoint->Position()) : 0;
    StartRoutine(MoveToRaft(std::move(callback)));
}

engine::Routine Island::MoveToRaft(std::function<void()> callback) {
    glm::vec3 target{0, 0, 0};
    if (G* g = G::Instance(); g && g->Session().Raft())
        target = g->Session().Raft()->GetRealNearSegmentPosition(GetTransform().Position());
    // Once past the target along Z it can only move away: it docks there rather than sail on.
    while (glm::distance(GetTransform().Position(), target) > _radius &&
           GetTransform().Position().z > target.z) {
        engine::Transform& transform = GetTransform();
        // Scaling by frame time keeps the pace independent of frame rate: speed 3 over a 0.02 s
        // frame moves 0.06 units.
        transform.SetPosition(transform.Position() +
                              glm::vec3(0, 0, -GetWorld().GetTime().DeltaTime() * _speed));
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

}  // namespace game
