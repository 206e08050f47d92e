#pragma once

#include <glm/vec2.hpp>

#include "engine/render/SceneLook.h"

namespace engine {

// The sea's height at a world point (x, z) at a scaled game time: the sum of the look's waves, the
// same sum the water shader lifts its grid by.
float WaveHeight(const SceneLook& look, glm::vec2 point, float time);

}  // namespace engine
