#pragma once

#include <cstdint>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneLook.h"

namespace engine::demo {

// Build index of the window's demo scene.
inline constexpr std::int32_t SHOWCASE_SCENE = 0;

// Registers the scene the window shows until the game's scenes exist: the sea with its waves, a
// raft of lit planks, drifting boards, a circling fin and an island on the horizon.
void RegisterShowcaseScene(engine::SceneManager& scenes);

// The demo's light, sky and sea (its waves too) and its camera, looking down at the raft from behind.
const engine::SceneLook& ShowcaseLook();
engine::RenderView ShowcaseView();

}  // namespace engine::demo
