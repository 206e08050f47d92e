/*
 * Switches loot between being grabbed, offered to the raft and swimming in the water. The height
 * read on the first frame is kept and given back whenever it swims, and Collect falls back to Swim
 * when there is no raft.
 */
#include "game/loot/AccumulativeLoot.h"

#include "engine/core/TransformExtensions.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/flow/Level.h"
#include "game/player/RaftBuilder.h"
#include "game/player/SessionLinks.h"

namespace game {
namespace {

// A name that is not found yields the default layer.
std::int32_t LayerNamed(std::string_view name) {
    return engine::PhysicsLayers::Find(name).value_or(engine::PhysicsLayers::DEFAULT);
}

}  // namespace

void AccumulativeLoot::OnFirstFrame() {
    // Read before the base class's first-frame step, so nothing done there can alter the stored
    // height.
    yPositionInWater = GetTransform().Position().y;
    DriftingLoot::OnFirstFrame();
}

void AccumulativeLoot::SetWaterTransform(engine::Transform& water) {
    _waterTransform = engine::Ref<engine::Transform>(&water);
}

void AccumulativeLoot::Grab() {
    Caught(LayerNamed(DEFAULT_LAYER));
}

void AccumulativeLoot::Collect() {
    if (RaftBuilder* raft = CurrentRaft())
        raft->TryAddItemInFreePoint(*this);
    else
        Swim();
}

void AccumulativeLoot::Swim() {
    _moving = true;
    SetEnabled(true);
    engine::Transform& transform = GetTransform();
    transform.SetParent(_waterTransform.Get());
    GetSceneObject().SetLayer(LayerNamed(LOOT_LAYER));
    // Comes after SetParent, so any height change from the new parent is overwritten.
    engine::TransformExtensions::SetPositionY(transform, yPositionInWater);
    // Without a current level the previous speed is kept.
    if (Level* level = CurrentLevel()) _speed = level->WaterSpeed();
}

}  // namespace game
