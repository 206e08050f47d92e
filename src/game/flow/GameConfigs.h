#pragma once

#include "metagen/conf/GameConfigs.h"

namespace game {

// The settings asset G references for its configuration (registered as "GameConfigs"): no fields,
// and nothing reads it.
struct GameConfigs : metagen::GameConfigs {
    template <class V>
    static void Fields(V&) {}
};

}  // namespace game
