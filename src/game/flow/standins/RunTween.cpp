/*
 * Drives a callback from 0 to 1 by adding up frame time.
 */
#include "game/flow/standins/RunTween.h"

#include <algorithm>

#include "engine/core/World.h"

namespace game::standins {

engine::Routine RunTween(float seconds, std::function<void(float)> update) {
    float elapsed = 0;
    // A duration of 0 skips the loop, so the division below never sees it.
    while (elapsed < seconds) {
        update(std::clamp(elapsed / seconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
        elapsed += engine::World::Current().GetTime().DeltaTime();
    }
    update(1);
}

}  // namespace game::standins
