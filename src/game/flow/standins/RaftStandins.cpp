/*
 * Logs what the player and raft are told and carries the raft's destruction to the subscribers of
 * OnRaftDestroyed. The destroyer's routine only waits, and Stop acts on the handle given to
 * Started.
 */
#include "game/flow/standins/RaftStandins.h"

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace game::standins {

void Player::PlayerModel::Die() {
    dead = true;
    support::PlatformLog::Info("Player died");
}

void RaftBuilder::SetPlayer(engine::SceneObject& player) {
    _player = engine::Ref<engine::SceneObject>(&player);
}

void RaftBuilder::Move(bool move) {
    _moving = move;
    support::PlatformLog::Info(move ? "Raft moving" : "Raft stopped");
}

glm::vec3 RaftBuilder::GetRealNearSegmentPosition(const glm::vec3& position) const {
    const glm::vec3 centre = GetTransform().Position();
    // Only z picks the side: with the centre at z 10 and a distance of 1.5, a position at z 30
    // gives 11.5 and one at z 4 gives 8.5.
    return centre + glm::vec3(0, 0, position.z >= centre.z ? nearEdgeDistance : -nearEdgeDistance);
}

void RaftBuilder::Break() {
    support::PlatformLog::Info("Raft destroyed");
    OnRaftDestroyed.Raise();
}

engine::Routine RaftDestroyer::Destroying() {
    support::PlatformLog::Info("Raft destroyer started");
    for (;;) co_await engine::WaitSeconds(period);
}

void RaftDestroyer::Stop() {
    if (!_running.IsRunning()) return;
    _running.Stop();
    support::PlatformLog::Info("Raft destroyer stopped");
}

}  // namespace game::standins
