#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Stand-ins for the player and the raft (replaced by Player, RaftBuilder and RaftDestroyer of the
// player-and-raft layer when that issue lands). They hold no grid, hook or aim: only what the
// session and the level call, and a way for a run to break the raft.

namespace game::standins {

// The player on the raft; its model plays the death.
class Player final : public engine::Component {
public:
    struct PlayerModel {
        bool dead = false;
        void Die();
    };

    PlayerModel& Model() { return _model; }

private:
    PlayerModel _model;
};

class RaftBuilder final : public engine::Component {
public:
    // How far from the raft's centre its near edge lies, in world units.
    float nearEdgeDistance = 1.5f;

    template <class V>
    static void Fields(V& v) {
        v("nearEdgeDistance", &RaftBuilder::nearEdgeDistance);
    }

    // Raised when the last segment breaks.
    engine::Event<> OnRaftDestroyed;

    void SetPlayer(engine::SceneObject& player);
    engine::SceneObject* GetPlayer() const { return _player.Get(); }
    void Move(bool move);
    bool IsMoving() const { return _moving; }
    // The point of the raft's edge nearest to `position`: on the raft's forward side at
    // nearEdgeDistance from its centre, where an arriving island docks.
    glm::vec3 GetRealNearSegmentPosition(const glm::vec3& position) const;
    // The last segment breaks: raises OnRaftDestroyed.
    void Break();

private:
    engine::Ref<engine::SceneObject> _player;
    bool _moving = false;
};

// Takes from the raft at a fixed period after the tutorial; the stand-in only runs and stops.
class RaftDestroyer final : public engine::Component {
public:
    float period = 5;

    template <class V>
    static void Fields(V& v) {
        v("period", &RaftDestroyer::period);
    }

    engine::Routine Destroying();
    void Stop();
    bool IsDestroying() const { return _running.IsRunning(); }
    void Started(engine::RoutineHandle handle) { _running = std::move(handle); }

private:
    engine::RoutineHandle _running;
};

}  // namespace game::standins
