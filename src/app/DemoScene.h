#pragma once

#include <cstdint>

#include "engine/core/SceneManager.h"

namespace app {

// Build index of the demo scene.
inline constexpr std::int32_t DEMO_SCENE = 0;

// Registers the demo scene: a raft at the origin with a Tide, and a few drifting boards heading for it.
void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace app
