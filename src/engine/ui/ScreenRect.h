#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle on the screen, in pixels, measured from the screen's top-left corner with
// y growing downwards (the way window and touch coordinates come in).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const ScreenRect&) const = default;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Left and top edges inside, right and bottom edges outside, so that two rectangles sharing an
    // edge never both contain a point.
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

}  // namespace engine
