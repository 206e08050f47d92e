#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/InputRecord.h"

namespace engine {

// A finger on the screen (the held left mouse button counts as one), from its down to its up.
// Positions are screen pixels from the top-left corner, y down.
struct Finger {
    // The lowest number not held by another finger when it went down (0 first); the UI's pointer id.
    std::int32_t id = 0;
    InputSource source = InputSource::Touch;
    glm::vec2 position{0, 0};
    glm::vec2 startPosition{0, 0};
    // Movement since its previous record.
    glm::vec2 delta{0, 0};
    // Unscaled seconds since the world started, when it went down.
    double startTime = 0;
};

}  // namespace engine
