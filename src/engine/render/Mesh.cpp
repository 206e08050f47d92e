/*
 * Builds triangle lists: adds faceted triangles, joins meshes, and rebuilds a shared-vertex mesh
 * as facets by passing its triangles through AddFlatTriangle.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float DEGENERATE_AREA = 1e-12f;
}

void Mesh::AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec3& tint) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    // The cross product's length is twice the area and this compares its square, so triangles of
    // area up to about 5e-7 are dropped; a zero vector could not be normalised below.
    if (glm::dot(cross, cross) <= DEGENERATE_AREA) return;
    const glm::vec3 normal = glm::normalize(cross);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& corner : {a, b, c}) vertices.push_back({corner, normal, tint});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insert: with 4 vertices present, the other mesh's index 2 becomes 6.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t index : other.indices) indices.push_back(index + offset);
}

Mesh Flattened(const Mesh& mesh) {
    Mesh flat;
    flat.vertices.reserve(mesh.indices.size());
    flat.indices.reserve(mesh.indices.size());
    // Leftover indices short of a triangle are ignored, and at() throws for an index beyond the
    // vertices.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
        const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        flat.AddFlatTriangle(a.position, b.position, c.position, (a.tint + b.tint + c.tint) / 3.0f);
    }
    return flat;
}

}  // namespace engine
