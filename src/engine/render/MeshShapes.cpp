/*
 * Generates basic shapes about the origin, 1 unit wide. Round shapes are given as a profile of
 * radius, height and normal, which Lathe turns around the Y axis; Arc supplies the curved profiles
 * of the sphere and capsule. The box and the plane grid write their vertices and indices directly.
 * Lathe's triangles face outward only if the profile runs from the bottom centre out, up and back
 * in to the top centre.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

namespace {

// Samples a circle of radius 0.5 centred on the axis at centreY, giving steps + 1 points; steps
// must be at least 1, as it divides. Arc(0, -90, 90, 2) gives radius and height (0, -0.5), (0.5,
// 0), (0, 0.5).
std::vector<ProfilePoint> Arc(float centreY, float fromDegrees, float toDegrees, std::int32_t steps) {
    std::vector<ProfilePoint> points;
    for (std::int32_t i = 0; i <= steps; ++i) {
        const float degrees =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        const float latitude = glm::radians(degrees);
        // The float cosine of 90 degrees is tiny but not zero, and Lathe recognises a pole by a
        // radius of exactly 0.
        const float radius = std::abs(degrees) >= 90 ? 0.0f : 0.5f * std::cos(latitude);
        points.push_back(
            {radius, centreY + 0.5f * std::sin(latitude), std::cos(latitude), std::sin(latitude)});
    }
    return points;
}

}  // namespace

// Appends to the mesh, so new indices start at its current vertex count. A profile normal with
// both parts zero cannot be normalised.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, std::int32_t sides, const glm::vec3& tint) {
    sides = std::max(sides, 3);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto columns = static_cast<std::uint32_t>(sides + 1);
    for (const ProfilePoint& point : profile) {
        for (std::int32_t side = 0; side <= sides; ++side) {
            // The last column repeats the first: with 8 sides, column 8 wraps to angle 0, so the
            // positions match exactly and the next column is still index + 1.
            const float angle =
                glm::two_pi<float>() * static_cast<float>(side % sides) / static_cast<float>(sides);
            const float c = std::cos(angle), s = std::sin(angle);
            mesh.vertices.push_back(
                {{point.radius * c, point.y, point.radius * s},
                 glm::normalize(glm::vec3(point.normalRadius * c, point.normalY, point.normalRadius * s)),
                 tint});
        }
    }
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        // A row between two equal profile points would only hold slivers of no area.
        if (profile[row].radius == profile[row + 1].radius && profile[row].y == profile[row + 1].y) continue;
        const bool bottomIsPoint = profile[row].radius == 0;
        const bool topIsPoint = profile[row + 1].radius == 0;
        for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(sides); ++side) {
            const std::uint32_t b0 = first + row * columns + side, b1 = b0 + 1;
            const std::uint32_t t0 = b0 + columns, t1 = t0 + 1;
            // At a pole the row's vertices coincide, so one triangle of each quad would have no
            // area and is left out.
            if (!topIsPoint) mesh.indices.insert(mesh.indices.end(), {b0, t0, t1});
            if (!bottomIsPoint) mesh.indices.insert(mesh.indices.end(), {b0, t1, b1});
        }
    }
}

Mesh MakeBox() {
    struct Face {
        glm::vec3 normal, u, v;  // cross(u, v) == normal
    };
    static constexpr Face FACES[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    Mesh mesh;
    for (const Face& face : FACES) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // Corners run counter-clockwise in u and v, so both triangles face along cross(u, v). Each
        // face has its own four vertices, 24 in all, which keeps the edges hard.
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            mesh.vertices.push_back(
                {(face.normal + face.u * corner.x + face.v * corner.y) * 0.5f, face.normal});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

Mesh MakeCylinder(std::int32_t sides) {
    sides = std::max(sides, 3);
    Mesh mesh;
    // Caps and wall are separate lathes so that the rim's vertices are doubled, with a vertical
    // normal for the cap and a horizontal one for the wall.
    Lathe(mesh, {{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}}, sides);
    Lathe(mesh, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, sides);
    Lathe(mesh, {{0.5f, 0.5f, 0, 1}, {0, 0.5f, 0, 1}}, sides);
    return mesh;
}

Mesh MakeCone(std::int32_t sides) {
    sides = std::max(sides, 3);
    Mesh mesh;
    Lathe(mesh, {{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}}, sides);
    // The slant's normal: perpendicular to the side line from (0.5, -0.5) to (0, 0.5).
    Lathe(mesh, {{0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}}, sides);
    return mesh;
}

Mesh MakeSphere(std::int32_t sides, std::int32_t rings) {
    Mesh mesh;
    // With a single ring both profile points would be poles and Lathe would emit no triangles,
    // hence at least 2.
    Lathe(mesh, Arc(0, -90, 90, std::max(rings, 2)), std::max(sides, 3));
    return mesh;
}

Mesh MakeCapsule(float height, std::int32_t sides, std::int32_t ringsPerCap) {
    // For height 3, half is 1.5, the arcs centre at -1 and 1, and the row joining them forms the
    // wall. At height 1 the two equators coincide and Lathe skips that row.
    const float half = std::max(height, 1.0f) * 0.5f;
    ringsPerCap = std::max(ringsPerCap, 2);
    std::vector<ProfilePoint> profile = Arc(-half + 0.5f, -90, 0, ringsPerCap);
    const std::vector<ProfilePoint> top = Arc(half - 0.5f, 0, 90, ringsPerCap);
    profile.insert(profile.end(), top.begin(), top.end());
    Mesh mesh;
    Lathe(mesh, profile, std::max(sides, 3));
    return mesh;
}

Mesh MakeDisc(std::int32_t sides) {
    Mesh mesh;
    // Running from rim to centre makes the face point up; the reverse order would turn it down.
    Lathe(mesh, {{0.5f, 0, 0, 1}, {0, 0, 0, 1}}, std::max(sides, 3));
    return mesh;
}

Mesh MakePlaneGrid(std::int32_t cellsX, std::int32_t cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh mesh;
    for (std::int32_t z = 0; z <= cellsZ; ++z)
        for (std::int32_t x = 0; x <= cellsX; ++x)
            mesh.vertices.push_back({{static_cast<float>(x) / static_cast<float>(cellsX) - 0.5f, 0,
                                      static_cast<float>(z) / static_cast<float>(cellsZ) - 0.5f},
                                     {0, 1, 0}});
    const auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cellsZ); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cellsX); ++x) {
            // With 2 cells along x a row holds 3 vertices, so the cell at x = 1, z = 0 has corners
            // 1, 2, 4 and 5.
            const std::uint32_t p00 = z * row + x, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
            mesh.indices.insert(mesh.indices.end(), {p00, p01, p11, p00, p11, p10});
        }
    }
    return mesh;
}

}  // namespace engine
