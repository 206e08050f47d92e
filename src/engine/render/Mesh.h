#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A vertex of a procedural mesh: object-space position, unit normal, and a tint (sRGB, multiplied
// with the material colour; white leaves the material as it is).
struct MeshVertex {
    glm::vec3 position{0, 0, 0};
    glm::vec3 normal{0, 1, 0};
    glm::vec3 tint{1, 1, 1};
};

// Triangles over shared vertices. Winding: for each triangle (a, b, c), cross(b - a, c - a) points
// out of the surface, the side its normals face.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Appends a triangle of three new vertices sharing its face normal, with that tint.
    void AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                         const glm::vec3& tint = {1, 1, 1});
    // Appends another mesh's triangles, unchanged.
    void Append(const Mesh& other);
};

// The same triangles with no vertex shared between them and each vertex carrying its face normal:
// the faceted low-poly look. Degenerate triangles are dropped.
Mesh Flattened(const Mesh& mesh);

}  // namespace engine
