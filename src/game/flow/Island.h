#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// The island that sails in when a level is won: it moves straight back (−Z) until its docking point
// reaches the raft, then calls back.
class Island final : public engine::Component {
public:
    // The point of the island that docks at the raft (set in the template).
    engine::Ref<engine::Transform> conectionPoint;

    template <class V>
    static void Fields(V& v) {
        v("conectionPoint", &Island::conectionPoint);
    }

    // Takes the speed (world units per second of game time) and the distance from the island to its
    // docking point, and starts MoveToRaft with the callback. Without a docking point the island
    // docks with its centre.
    void Init(float speed, std::function<void()> callback);

    float Speed() const { return _speed; }
    float Radius() const { return _radius; }

private:
    // Aims once at the raft's near edge (the session's raft; the origin without one), then moves each
    // frame until it is within its radius of that point, and calls back.
    engine::Routine MoveToRaft(std::function<void()> callback);

    float _speed = 0;
    float _radius = 0;
};

}  // namespace game
