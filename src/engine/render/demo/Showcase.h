#pragma once

#include <cstdint>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderView.h"

namespace engine::demo {

// Build index of the window's demo scene.
inline constexpr std::int32_t SHOWCASE_SCENE = 0;

// Registers the renderer's demo scene (`driftwood --demo`, the render tests and benchmark): the sun,
// the sea with its waves, a raft of lit planks, drifting boards, a circling fin and an island on the
// horizon. Needs the environment's component types registered.
void RegisterShowcaseScene(engine::SceneManager& scenes);

// The demo's camera, looking down at the raft from behind.
engine::RenderView ShowcaseView();

}  // namespace engine::demo
