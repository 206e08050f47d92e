#pragma once

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// How the sea's grid lies on the water's rest plane around the camera, in world units: square cells
// of `cell` over the fine span around the camera's spot on the plane, where the game is played and
// seen up close, then cells that grow by `growth` each step outwards, so that far off, where the
// camera sees the sea at a grazing angle, a few large cells reach the far plane. The lines stay on
// multiples of `cell` from the water's object, so that the near facets do not swim as the camera
// moves. Beyond the fine span the renderer flattens the waves (they would alias on the coarse
// cells), so everything that floats must stay within it. Rows further ahead or behind than
// `fineReach` take fewer of the fine span's columns, half as many each time the distance doubles,
// their edges sharing the finer row's vertices, so that no crack opens between them; past
// `rowReach` the rows themselves thin out the same way, which keeps the far ones from shrinking to
// slivers on the screen.
struct SeaGridLayout {
    float cell = 1;
    // Fine span along x and along z (from, to) from the camera's spot. Reaching further ahead (+z)
    // than behind, since the camera looks forward from behind the raft.
    glm::vec2 fineX{-18, 18};
    glm::vec2 fineZ{-4, 40};
    float growth = 1.3f;
    float fineReach = 16;
    // Rows keep their full depth out to here, past what the camera follows (20 to 28 ahead of its
    // spot in the game's views).
    float rowReach = 32;
};

// The grid's line positions along one axis, strictly increasing, the first at or below `low` and the
// last at or above `high`: the multiples of `cell` within [fineFrom, fineTo], then outwards on each
// side steps of s * growth, s * growth^2, ..., where s is the fine span's last step on that side.
// Past `reach` from `around` the span keeps only the multiples of 2 * cell, past twice the reach
// those of 4 * cell, and so on, and always its first and last line (an infinite reach keeps every
// multiple). A growth below 1 is taken as 1. Asks for fineFrom <= fineTo, low <= high, reach > 0.
std::vector<float> SeaGridLines(float fineFrom, float fineTo, float cell, float growth, float low, float high,
                                float around, float reach);

// The part of the plane y = height that a view sees, whatever lifts it by up to `lift` either way:
// the outline, convex, on the (x, z) plane, of the view's frustum (worldToClip, GL's clip space) cut
// to the slab of those heights. Empty when the view does not reach the slab.
std::vector<glm::vec2> SeaFootprint(const glm::mat4& worldToClip, float height, float lift);

// The grid's cells that overlap the footprint (grown by `margin` on every side), as a mesh around
// `centre` (the water's object on the plane): a vertex per line crossing used, at height 0, normals
// up, the triangles wound to face +Y (see Mesh), tiling the cells without gaps or overlaps. Empty for
// an empty footprint.
Mesh MakeSeaGrid(const SeaGridLayout& layout, std::span<const glm::vec2> footprint, glm::vec2 camera,
                 glm::vec2 centre, float margin);

}  // namespace engine
