#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// How the sea's grid lies on the water's rest plane, in world units around the water's object: square
// cells of `cell` over the fine span where the game is played and seen up close, then cells that grow
// by `growth` each step outwards, so that far off, where the camera sees the sea at a grazing angle,
// a few large cells reach the horizon. Beyond the fine span the renderer flattens the waves (they
// would alias on the coarse cells), so everything that floats must stay within it.
struct SeaGridLayout {
    float cell = 1;
    // Fine span along x and along z (from, to), multiples of `cell`. Reaching further ahead (+z) than
    // behind, since the camera looks forward from behind the raft.
    glm::vec2 fineX{-18, 18};
    glm::vec2 fineZ{-12, 42};
    float growth = 1.3f;
    // Half the side of the whole grid: beyond any camera's far plane.
    float extent = 1500;
};

// The grid's line positions along one axis, strictly increasing from -extent to +extent: every
// multiple of `cell` within [fineFrom, fineTo], then outwards on each side steps of cell * growth,
// cell * growth^2, ..., the last one cut short at the extent. A growth below 1 is taken as 1.
std::vector<float> SeaGridLines(float fineFrom, float fineTo, float cell, float growth, float extent);

// The grid as a mesh: a vertex per line crossing at height 0, normals up, two triangles per cell
// wound to face +Y (see Mesh).
Mesh MakeSeaGrid(const SeaGridLayout& layout);

}  // namespace engine
