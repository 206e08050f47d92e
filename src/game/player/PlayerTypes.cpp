/*
 * Pairs the player and raft component classes with the string names under which the template layer
 * knows them. The names are literals, so renaming a class leaves its registered name as it was
 * until the string is changed as well, and a further component needs its own line here and its
 * include above.
 */
#include "game/player/PlayerTypes.h"

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldCodecs.h"
#include "game/player/AimCamera.h"
#include "game/player/AimDrawer.h"
#include "game/player/Player.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerModel.h"
#include "game/player/RaftBuilder.h"
#include "game/player/RaftDestroyer.h"
#include "game/player/RaftSegment.h"
#include "game/player/Rope.h"

namespace game {

void RegisterPlayerTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<AimCamera>("AimCamera");
    ComponentTypes::Register<AimDrawer>("AimDrawer");
    ComponentTypes::Register<PlayerInput>("PlayerInput");
    ComponentTypes::Register<Player>("Player");
    ComponentTypes::Register<PlayerModel>("PlayerModel");
    ComponentTypes::Register<Rope>("Rope");
    ComponentTypes::Register<RaftBuilder>("RaftBuilder");
    ComponentTypes::Register<RaftSegment>("RaftSegment");
    ComponentTypes::Register<RaftDestroyer>("RaftDestroyer");
}

}  // namespace game
