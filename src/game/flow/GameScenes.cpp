/*
 * Gives the scene manager one build function per scene; the template is looked up when that
 * function runs, not at registration.
 */
#include "game/flow/GameScenes.h"

#include <string>

#include "engine/reflect/Instantiate.h"
#include "game/flow/RequiredResource.h"
#include "game/flow/Startup.h"
#include "game/flow/StartupError.h"

namespace game {
namespace {

engine::SceneManager::BuildFunction BuildFrom(std::string_view path) {
    // The lambda keeps a string_view, not the text, so path must outlive it; the constants passed
    // below do.
    return [path](engine::World&) {
        try {
            engine::Instantiate(RequireTemplate(path));
        } catch (const StartupError& error) {
            Startup::Fail(error.what());
        }
    };
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(LOADER_SCENE, "Loader", BuildFrom(LOADER_SCENE_TEMPLATE));
    scenes.Register(GAME_SCENE, "Game", BuildFrom(GAME_SCENE_TEMPLATE));
}

}  // namespace game
