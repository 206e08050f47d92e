/*
 * Carries the player from the loader scene into the game scene, moving the bar between the stages
 * of the load.
 */
#include "game/flow/Loader.h"

#include "engine/core/World.h"
#include "game/flow/GameScenes.h"
#include "game/tween/Tween.h"

namespace game {

void Loader::OnFirstFrame() {
    StartRoutine(LoadGameScene());
}

engine::Routine Loader::LoadGameScene() {
    co_await Load(0.1f, 0.25f);
    const auto operation = GetWorld().Scenes().LoadAsync(GAME_SCENE, false);
    while (!operation->IsDone()) {
        // Activation waits for the bar's second step; the loop then goes on until the scene is
        // done.
        if (operation->Progress() >= 0.9f) {
            co_await Load(0.1f, 0.5f);
            operation->SetAllowActivation(true);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Loader::Load(float time, float progress) {
    const engine::Ref<LoaderView> view = _view;
    const float start = view ? view->Amount() : 0;
    // From 0.25 to 0.5, a t of 0.5 fills the bar to 0.375.
    co_await Tween::RunTween(time, [view, start, progress](float t) {
        if (view) view->Fill(start + (progress - start) * t);
    });
}

void Loader::Close() {
    engine::SceneManager& scenes = GetWorld().Scenes();
    if (scenes.LoadedCount() > 1) scenes.UnloadAsync(LOADER_SCENE);
}

}  // namespace game
