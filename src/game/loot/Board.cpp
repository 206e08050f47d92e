/*
 * Catching goes through Caught for the stop, the layer change and the effect, while Collect turns
 * the board into one AddPartOfSegment call, skipped without a raft.
 */
#include "game/loot/Board.h"

#include "engine/physics/PhysicsLayers.h"
#include "game/player/RaftBuilder.h"
#include "game/player/SessionLinks.h"

namespace game {

void Board::SetWaterTransform(engine::Transform&) {
    _waterTransform = engine::Ref<engine::Transform>(&GetTransform());
}

void Board::Grab() {
    Caught(engine::PhysicsLayers::DEFAULT);
}

void Board::Collect() {
    if (RaftBuilder* raft = CurrentRaft()) raft->AddPartOfSegment();
}

}  // namespace game
