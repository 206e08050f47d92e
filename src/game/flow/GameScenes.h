#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/SceneManager.h"

namespace game {

inline constexpr std::int32_t LOADER_SCENE = 0;
inline constexpr std::int32_t GAME_SCENE = 1;
inline constexpr std::string_view LOADER_SCENE_TEMPLATE = "Scenes/Loader";
inline constexpr std::string_view GAME_SCENE_TEMPLATE = "Scenes/Game";

// Registers the loader scene (build index 0) and the game scene (1): each is built from its template
// in the game's resources. A scene whose template is missing or broken builds nothing and stops
// start-up (Startup::Fail with the resource layer's line).
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
