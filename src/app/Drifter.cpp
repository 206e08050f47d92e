/*
 * Moves its object straight towards the target, one step per frame, and destroys that object on
 * arrival.
 */
#include "Drifter.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace app {

void Drifter::OnCreate() {
    const glm::vec3 at = GetTransform().Position();
    support::PlatformLog::Info(fmt::format("Drifter '{}' created at ({:.1f}, {:.1f}, {:.1f})",
                                           GetSceneObject().Name(), at.x, at.y, at.z));
}

void Drifter::Update() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 toTarget = target - transform.Position();
    const float distance = glm::length(toTarget);
    // Tested before the move: while arrivalDistance is not negative, the division by distance
    // below cannot meet a zero.
    if (distance <= arrivalDistance) {
        support::PlatformLog::Info(fmt::format("Drifter '{}' reached its target after {:.2f} s",
                                               GetSceneObject().Name(), GetWorld().GetTime().GameTime()));
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    // Capped at the distance left, so that a long frame cannot overshoot: 0.6 units away at speed
    // 3, a 0.5 s frame moves 0.6, not 1.5.
    const float step = std::min(distance, speed * GetWorld().GetTime().DeltaTime());
    transform.SetPosition(transform.Position() + toTarget / distance * step);
}

void Drifter::OnDestroy() {
    support::PlatformLog::Info(fmt::format("Drifter '{}' destroyed", GetSceneObject().Name()));
}

}  // namespace app
