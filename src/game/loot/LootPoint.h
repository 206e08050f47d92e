#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class AccumulativeLoot;

// One cup slot of a raft segment: its object is the cup's parent while the cup sits there. Free
// while it holds no cup or the cup's object is gone.
class LootPoint {
public:
    explicit LootPoint(engine::SceneObject& point) : _point(&point) {}

    AccumulativeLoot* Loot() const { return _loot.Get(); }
    bool IsFree() const;
    engine::SceneObject* Point() const { return _point.Get(); }

    // RemoveLoot, then SetLoot.
    void ChangeLootInPoint(AccumulativeLoot& loot);
    // The cup goes back into the water (detached to the top of the scene); nothing without a cup.
    void RemoveLoot();
    // The cup becomes a child of the slot at local zero, unrotated.
    void SetLoot(AccumulativeLoot& loot);

private:
    engine::Ref<engine::SceneObject> _point;
    engine::Ref<AccumulativeLoot> _loot;
};

}  // namespace game
