#include "game/tween/Tween.h"

#include "engine/core/World.h"

namespace game {

engine::Routine Tween::RunTween(float time, std::function<void(float)> update) {
    float elapsed = 0;
    while (elapsed < time) {
        update(elapsed / time);
        elapsed += engine::World::Current().GetTime().DeltaTime();
        co_await engine::NextFrame();
    }
    update(1);
}

}  // namespace game
