/*
 * Ties a cup to its slot by parenting and a reference, and undoes both on release.
 */
#include "game/loot/LootPoint.h"

#include "engine/core/Transform.h"
#include "game/loot/AccumulativeLoot.h"

namespace game {

bool LootPoint::IsFree() const {
    AccumulativeLoot* loot = _loot.Get();
    // A cup waiting to be destroyed no longer holds the slot.
    return !loot || loot->IsPendingDestroy();
}

void LootPoint::ChangeLootInPoint(AccumulativeLoot& loot) {
    // SetLoot overwrites the reference without releasing an earlier cup, so the slot is emptied
    // first.
    RemoveLoot();
    SetLoot(loot);
}

void LootPoint::RemoveLoot() {
    AccumulativeLoot* loot = _loot.Get();
    if (!loot) return;
    loot->GetTransform().SetParent(nullptr);
    loot->Swim();
    _loot.Reset();
}

void LootPoint::SetLoot(AccumulativeLoot& loot) {
    engine::Transform& transform = loot.GetTransform();
    if (_point) transform.SetParent(&_point->GetTransform(), false);
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    _loot = engine::Ref<AccumulativeLoot>(&loot);
}

}  // namespace game
