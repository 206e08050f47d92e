/*
 * Keeps nested resource sets without a container: each Scope saves the pointer it replaces and
 * restores it when destroyed, so scopes must end in the reverse order of their creation.
 */
#include "game/flow/GameResources.h"

#include "support/io/IoErrors.h"

namespace game {

engine::Resources& GameResources::Get() {
    if (!_current) throw support::InvalidOperationError("GameResources: no resources were given to the game");
    return *_current;
}

GameResources::Scope::Scope(engine::Resources& resources) : _previous(_current) {
    _current = &resources;
}

GameResources::Scope::~Scope() {
    _current = _previous;
}

}  // namespace game
