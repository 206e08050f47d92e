#pragma once

namespace engine {
class Transform;
}

namespace game {

// A catchable floating item (a board or a cup). The hook calls Grab when it catches the item and
// Collect when it has brought it to a raft that still has segments.
class ILoot {
public:
    virtual ~ILoot() = default;
    // The object the item floats under.
    virtual void SetWaterTransform(engine::Transform& water) = 0;
    virtual void Grab() = 0;
    virtual void Collect() = 0;
};

}  // namespace game
