#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural low-poly shapes, each centred on the origin and fitting the unit box [-0.5, 0.5] on
// every axis (a renderer scales them to the size it wants). Round shapes take their number of sides
// around the Y axis; normals are smooth where the surface is round and sharp at its edges (Flattened
// gives the faceted look). Sides below 3 are taken as 3, rings below 2 as 2.

// A point of a surface of revolution's profile: distance from the Y axis, height, and the normal
// in the (radius, height) half-plane.
struct ProfilePoint {
    float radius, y, normalRadius, normalY;
};

// Appends the surface that one run of profile points sweeps around the Y axis in `sides` steps, every
// vertex carrying `tint`. The profile runs so that the surface's outside is on its right when radius
// points right and height up (caps outward at the bottom, inward at the top); rows where the radius is
// 0 close to a point, their degenerate triangles dropped.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, std::int32_t sides,
           const glm::vec3& tint = {1, 1, 1});

// A cube with one flat face per side.
Mesh MakeBox();
// An upright cylinder of diameter 1 and height 1, with caps.
Mesh MakeCylinder(std::int32_t sides = 12);
// An upright cone: a base of diameter 1 at y = -0.5, the apex at y = 0.5.
Mesh MakeCone(std::int32_t sides = 12);
// A sphere of diameter 1 made of `rings` bands of latitude.
Mesh MakeSphere(std::int32_t sides = 12, std::int32_t rings = 8);
// An upright capsule of diameter 1 and height `height` (at least 1; a smaller one is taken as 1):
// two hemispheres of `ringsPerCap` bands joined by a cylinder. Its Y extent is [-height/2, height/2].
Mesh MakeCapsule(float height = 2, std::int32_t sides = 12, std::int32_t ringsPerCap = 3);
// A flat disc of diameter 1 in the XZ plane, facing +Y, one-sided.
Mesh MakeDisc(std::int32_t sides = 24);
// A flat square of side 1 in the XZ plane, facing +Y, split into cellsX by cellsZ squares (each at
// least 1).
Mesh MakePlaneGrid(std::int32_t cellsX = 1, std::int32_t cellsZ = 1);

}  // namespace engine
