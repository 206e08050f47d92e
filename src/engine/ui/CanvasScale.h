#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Pixels per canvas unit for a screen of screenSize pixels and a canvas designed at reference units:
// the geometric blend of the width ratio (match 0) and the height ratio (match 1), so that a match of
// 0.5 treats a screen twice as wide and half as high like the reference. The match is clamped to
// [0, 1]; a non-positive size or reference answers 1.
float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 reference, float match);

}  // namespace engine
