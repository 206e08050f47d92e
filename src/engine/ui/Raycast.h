#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Graphic;

// The topmost graphic under a screen point (pixels, top-left origin) that accepts the pointer
// (Graphic::AcceptsPointer), as of each canvas's latest layout: canvases from the top of the draw
// order down, each from its last-drawn graphic back. Null when none is hit.
Graphic* RaycastUi(glm::vec2 screenPoint);

}  // namespace engine
