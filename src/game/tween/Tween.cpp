#include "game/tween/Tween.h"

#include "engine/core/World.h"

namespace game {

engine::Routine Tween::RunTween(float time, std::function<void(float)> update) {
    float elapsed = 0;
    while (elapsed < time) {
        update(elapsed / time);
        // The time of the frame it resumes in: a start outside the frame loop counts from there.
        co_await engine::NextFrame();
        elapsed += engine::World::Current().GetTime().DeltaTime();
    }
    update(1);
}

}  // namespace game
