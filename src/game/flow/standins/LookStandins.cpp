/*
 * Restores the static sky and ambient values to their defaults through a reset registered during
 * static initialization.
 */
#include "game/flow/standins/LookStandins.h"

#include "engine/core/StaticState.h"

namespace game::standins {

namespace {
[[maybe_unused]] const bool RESET_REGISTERED = (engine::StaticState::Register(&SceneLook::Reset), true);
}

void SceneLook::Reset() {
    sky = {};
    ambientColor = {0, 0, 0, 1};
    flatAmbient = false;
}

}  // namespace game::standins
