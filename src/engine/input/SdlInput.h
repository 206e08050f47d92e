#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputRecord.h"

union SDL_Event;

namespace engine {

// The input record of an SDL event, or nothing for events that are not pointer input. Mouse
// positions come in window points and are scaled to the screen's pixels (windowPoints to
// screenPixels, for high-density displays); touch positions come as fractions of the window. Only
// the left mouse button is a finger. SDL copies each press to the other kind when its mouse-to-touch
// or touch-to-mouse emulation is on; those copies are dropped here, so each press counts once.
std::optional<InputRecord> FromSdlEvent(const SDL_Event& event, glm::vec2 windowPoints,
                                        glm::vec2 screenPixels);

}  // namespace engine
