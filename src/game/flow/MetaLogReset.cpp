/*
 * Hooks the log reset into the engine's static state, once per process.
 */
#include "game/flow/MetaLogReset.h"

#include "engine/core/StaticState.h"
#include "metagen/meta/sync/Meta.h"

namespace game {

void RegisterMetaLogReset() {
    [[maybe_unused]] static const bool registered =
        (engine::StaticState::Register(&metagen::Meta::ResetLog), true);
}

}  // namespace game
