#include "engine/render/PropMeshes.h"

#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

namespace {

// Adds a triangle whose winding faces away from `inside`, whatever order the corners come in.
void AddFacingOut(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                  const glm::vec3& inside, const glm::vec3& tint = {1, 1, 1}) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) >= 0)
        mesh.AddFlatTriangle(a, b, c, tint);
    else
        mesh.AddFlatTriangle(a, c, b, tint);
}

void AddQuadFacingOut(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                      const glm::vec3& d, const glm::vec3& inside, const glm::vec3& tint = {1, 1, 1}) {
    AddFacingOut(mesh, a, b, c, inside, tint);
    AddFacingOut(mesh, a, c, d, inside, tint);
}

// An axis-aligned block from `low` to `high`: its top face tinted `top`, the others `sides`.
void AddBlock(Mesh& mesh, const glm::vec3& low, const glm::vec3& high, const glm::vec3& top,
              const glm::vec3& sides) {
    const glm::vec3 inside = (low + high) * 0.5f;
    auto corner = [&](int x, int y, int z) {
        return glm::vec3(x ? high.x : low.x, y ? high.y : low.y, z ? high.z : low.z);
    };
    AddQuadFacingOut(mesh, corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1), inside, top);
    AddQuadFacingOut(mesh, corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1), inside, sides);
    AddQuadFacingOut(mesh, corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1), inside, sides);
    AddQuadFacingOut(mesh, corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), inside, sides);
    AddQuadFacingOut(mesh, corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0), inside, sides);
    AddQuadFacingOut(mesh, corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), inside, sides);
}

// Stretches the mesh so that its bounds are exactly the unit box; normals follow the stretch.
Mesh FittedToUnitBox(Mesh mesh) {
    glm::vec3 low(1e30f), high(-1e30f);
    for (const MeshVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const glm::vec3 scale = 1.0f / glm::max(high - low, glm::vec3(1e-6f));
    const glm::vec3 centre = (low + high) * 0.5f;
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = (vertex.position - centre) * scale;
        vertex.normal = glm::normalize(vertex.normal / scale);
    }
    return mesh;
}

// Rings of points around a vertical or horizontal axis, joined into quads whose winding faces away
// from each ring pair's centre (the shapes built from them are convex across every ring).
struct Ring {
    glm::vec3 centre;
    std::vector<glm::vec3> points;
};

// A face's tint, chosen by the way the face looks out from its ring's centre.
using TintByFacing = std::function<glm::vec3(const glm::vec3& outward)>;

TintByFacing Uniform(const glm::vec3& tint) {
    return [tint](const glm::vec3&) { return tint; };
}

glm::vec3 Outward(const Ring& ring, std::size_t i, std::size_t j) {
    return (ring.points[i] + ring.points[j]) * 0.5f - ring.centre;
}

void JoinRings(Mesh& mesh, const Ring& a, const Ring& b, const TintByFacing& tint) {
    const std::size_t count = a.points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        AddQuadFacingOut(mesh, a.points[i], a.points[j], b.points[j], b.points[i],
                         (a.centre + b.centre) * 0.5f, tint(Outward(a, i, j)));
    }
}

// Closes a ring with a fan to `apex` (the ring's own centre for a flat cap).
void CloseRing(Mesh& mesh, const Ring& ring, const glm::vec3& apex, const glm::vec3& inside,
               const TintByFacing& tint) {
    for (std::size_t i = 0; i < ring.points.size(); ++i) {
        const std::size_t j = (i + 1) % ring.points.size();
        AddFacingOut(mesh, ring.points[i], ring.points[j], apex, inside, tint(Outward(ring, i, j)));
    }
}

constexpr glm::vec3 Srgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f};
}

constexpr glm::vec3 PLANK = Srgb(0xC98B4F), PLANK_WEATHERED = Srgb(0xBF8249), PLANK_EDGE = Srgb(0x8B5A2B),
                    ROPE = Srgb(0xE3C28F);
constexpr glm::vec3 SHARK_BACK = Srgb(0x5A6B7D), SHARK_BELLY = Srgb(0xE6ECF0), SHARK_EYE = Srgb(0x1C232B);
constexpr glm::vec3 CUP_WHITE = Srgb(0xF2F2F2), CUP_BAND = Srgb(0xE8505B), CUP_INSIDE = Srgb(0xC4CAD0);
constexpr glm::vec3 COIN_FACE = Srgb(0xFFC83D), COIN_RIM = Srgb(0xE09A00);
constexpr glm::vec3 SAND = Srgb(0xF2D59B), WET_SAND = Srgb(0xD9B77A);

// Irregular but fixed radii for the hand-made shapes, so that every build gives the same mesh.
constexpr std::array<float, 12> LUMPS{1.0f,  0.9f,  1.06f, 0.95f, 0.88f, 1.04f,
                                      0.93f, 1.02f, 0.9f,  0.97f, 1.07f, 0.92f};

// The board's top face against its body: #D9A46B over #B97A45.
constexpr glm::vec3 BOARD_TOP_TINT{217.0f / 185.0f, 164.0f / 122.0f, 107.0f / 69.0f};
constexpr glm::vec3 PALM_TRUNK = Srgb(0x9B6B3D), PALM_LEAF = Srgb(0x3FA34D);

}  // namespace

Mesh MakeBoard() {
    constexpr float CHAMFER = 0.12f, SHOULDER = 0.2f;
    Mesh mesh;
    const glm::vec3 inside{0, 0, 0};
    // Corners of the body's outline at the bottom and the shoulder, and the top face inset by the chamfer.
    std::array<glm::vec3, 4> bottom, shoulder, top;
    const std::array<glm::vec2, 4> corners{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                                           glm::vec2(-1, 1)};
    for (std::size_t i = 0; i < 4; ++i) {
        bottom[i] = {corners[i].x * 0.5f, -0.5f, corners[i].y * 0.5f};
        shoulder[i] = {corners[i].x * 0.5f, SHOULDER, corners[i].y * 0.5f};
        top[i] = {corners[i].x * (0.5f - CHAMFER * 0.25f), 0.5f, corners[i].y * (0.5f - CHAMFER)};
    }
    AddQuadFacingOut(mesh, bottom[0], bottom[1], bottom[2], bottom[3], inside);
    AddQuadFacingOut(mesh, top[0], top[1], top[2], top[3], inside, BOARD_TOP_TINT);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        AddQuadFacingOut(mesh, bottom[i], bottom[j], shoulder[j], shoulder[i], inside);
        AddQuadFacingOut(mesh, shoulder[i], shoulder[j], top[j], top[i], inside);
    }
    return mesh;
}

Mesh MakeFin() {
    // The outline in the YZ plane, from the leading edge's foot round the tip to the trailing foot.
    const std::array<glm::vec2, 6> outline{glm::vec2(-0.5f, 0.5f), glm::vec2(-0.1f, 0.25f),
                                           glm::vec2(0.3f, -0.1f), glm::vec2(0.5f, -0.38f),
                                           glm::vec2(0.2f, -0.3f), glm::vec2(-0.5f, -0.5f)};
    // The thick ridge runs low along the middle of the base, where the fin meets the back.
    const glm::vec2 ridge{-0.3f, 0.0f};
    Mesh mesh;
    const glm::vec3 inside{0, ridge.x, ridge.y};
    for (const float side : {-0.5f, 0.5f}) {
        const glm::vec3 apex{side, ridge.x, ridge.y};
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const glm::vec3 a{0, outline[i].x, outline[i].y}, b{0, outline[i + 1].x, outline[i + 1].y};
            AddFacingOut(mesh, a, b, apex, inside);
        }
        // The base: from the trailing foot back to the leading foot under the ridge.
        AddFacingOut(mesh, {0, outline.back().x, outline.back().y}, {0, outline.front().x, outline.front().y},
                     apex, {0, 0, ridge.y});
    }
    return mesh;
}

Mesh MakePalm() {
    constexpr int TRUNK_SIDES = 6, TRUNK_STEPS = 4, FRONDS = 7;
    constexpr float TRUNK_TOP = 0.15f, LEAN = 0.18f;
    Mesh mesh;
    auto trunkCentre = [&](float t) { return glm::vec3(LEAN * t * t, -0.5f + (TRUNK_TOP + 0.5f) * t, 0); };
    for (int step = 0; step < TRUNK_STEPS; ++step) {
        const float t0 = static_cast<float>(step) / TRUNK_STEPS,
                    t1 = static_cast<float>(step + 1) / TRUNK_STEPS;
        const float r0 = 0.07f - 0.03f * t0, r1 = 0.07f - 0.03f * t1;
        const glm::vec3 c0 = trunkCentre(t0), c1 = trunkCentre(t1);
        for (int side = 0; side < TRUNK_SIDES; ++side) {
            const float a0 = glm::two_pi<float>() * static_cast<float>(side) / TRUNK_SIDES;
            const float a1 = glm::two_pi<float>() * static_cast<float>(side + 1) / TRUNK_SIDES;
            const glm::vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
            AddQuadFacingOut(mesh, c0 + d0 * r0, c0 + d1 * r0, c1 + d1 * r1, c1 + d0 * r1, (c0 + c1) * 0.5f,
                             PALM_TRUNK);
        }
    }
    const glm::vec3 crown = trunkCentre(1);
    for (int frond = 0; frond < FRONDS; ++frond) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(frond) + 0.3f) / FRONDS;
        const glm::vec3 out{std::cos(angle), 0, std::sin(angle)};
        const glm::vec3 across = glm::cross(out, glm::vec3(0, 1, 0));
        // Rises from the crown, then droops: three points along the frond, widest in the middle.
        const float reach = 0.5f - LEAN;
        const glm::vec3 mid = crown + out * (reach * 0.55f) + glm::vec3(0, 0.2f, 0);
        const glm::vec3 tip = crown + out * reach + glm::vec3(0, -0.1f, 0);
        const float width = 0.09f;
        const glm::vec3 up{0, 1, 0};
        // Two-sided: each face once with its normal up and once with it down.
        for (const float facing : {1.0f, -1.0f}) {
            const glm::vec3 inside = crown + out * (reach * 0.5f) - up * facing;
            AddFacingOut(mesh, crown, mid + across * width, mid - across * width, inside, PALM_LEAF);
            AddFacingOut(mesh, mid - across * width, mid + across * width, tip, inside, PALM_LEAF);
        }
    }
    return mesh;
}

Mesh MakeRaftDeck() {
    constexpr int PLANKS = 5;
    constexpr float GAP = 0.03f, PLANK_BOTTOM = -0.2f, PLANK_TOP = 0.3f, TIE_Z = 0.33f;
    constexpr float WIDTH = (1.0f - GAP * (PLANKS - 1)) / PLANKS;
    // Planks cut by hand end a little short, each its own way.
    constexpr std::array<float, PLANKS> FRONT_SHORT{0, 0.04f, 0.015f, 0.05f, 0.02f},
        BACK_SHORT{0.03f, 0, 0.05f, 0.02f, 0};
    Mesh mesh;
    for (const float z : {-TIE_Z, TIE_Z})
        AddBlock(mesh, {-0.46f, -0.5f, z - 0.07f}, {0.46f, PLANK_BOTTOM + 0.02f, z + 0.07f}, PLANK_EDGE,
                 PLANK_EDGE);
    for (int i = 0; i < PLANKS; ++i) {
        const float x = -0.5f + static_cast<float>(i) * (WIDTH + GAP);
        const auto index = static_cast<std::size_t>(i);
        AddBlock(mesh, {x, PLANK_BOTTOM, -0.5f + BACK_SHORT[index]},
                 {x + WIDTH, PLANK_TOP, 0.5f - FRONT_SHORT[index]}, i % 2 ? PLANK_WEATHERED : PLANK,
                 PLANK_EDGE);
    }
    for (const float z : {-TIE_Z, TIE_Z})
        AddBlock(mesh, {-0.48f, PLANK_TOP - 0.04f, z - 0.035f}, {0.48f, 0.5f, z + 0.035f}, ROPE, ROPE);
    return FittedToUnitBox(std::move(mesh));
}

Mesh MakeSharkBody() {
    constexpr int SIDES = 8;
    struct Station {
        float z, halfWidth, halfHeight, centreY;
    };
    // Thick behind the head, tapering to the tail stock; the nose sits a little low.
    constexpr std::array<Station, 5> STATIONS{{{-0.5f, 0.05f, 0.07f, 0.03f},
                                               {-0.25f, 0.14f, 0.17f, 0.01f},
                                               {0.0f, 0.22f, 0.25f, 0.0f},
                                               {0.22f, 0.22f, 0.23f, -0.01f},
                                               {0.4f, 0.15f, 0.15f, -0.03f}}};
    const glm::vec3 nose{0, -0.05f, 0.52f};
    std::vector<Ring> rings;
    for (const Station& station : STATIONS) {
        Ring ring{{0, station.centreY, station.z}, {}};
        // Offset by half a side, so that the back and the belly are flat faces.
        for (int side = 0; side < SIDES; ++side) {
            const float angle = glm::two_pi<float>() * (static_cast<float>(side) + 0.5f) / SIDES;
            ring.points.push_back(ring.centre + glm::vec3(std::cos(angle) * station.halfWidth,
                                                          std::sin(angle) * station.halfHeight, 0));
        }
        rings.push_back(std::move(ring));
    }
    Mesh mesh;
    // Each side band is tinted by the way it faces: the lower three are belly.
    const TintByFacing skin = [](const glm::vec3& outward) {
        return glm::normalize(outward).y < -0.3f ? SHARK_BELLY : SHARK_BACK;
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) JoinRings(mesh, rings[r], rings[r + 1], skin);
    CloseRing(mesh, rings.back(), nose, rings.back().centre, skin);
    CloseRing(mesh, rings.front(), rings.front().centre, rings[1].centre, Uniform(SHARK_BACK));
    for (const float side : {-1.0f, 1.0f}) {
        // A pectoral fin: a flat wedge swept back and down from the flank.
        const glm::vec3 front{side * 0.17f, -0.12f, 0.2f}, back{side * 0.17f, -0.12f, 0.0f};
        const glm::vec3 ridge{side * 0.17f, -0.07f, 0.11f}, tip{side * 0.5f, -0.3f, -0.06f};
        const glm::vec3 inside = (front + back + ridge + tip) * 0.25f;
        AddFacingOut(mesh, front, back, tip, inside, SHARK_BELLY);
        AddFacingOut(mesh, front, ridge, tip, inside, SHARK_BACK);
        AddFacingOut(mesh, back, ridge, tip, inside, SHARK_BACK);
        AddFacingOut(mesh, front, back, ridge, inside, SHARK_BACK);
        AddBlock(mesh, {side > 0 ? 0.13f : -0.19f, 0.0f, 0.3f}, {side > 0 ? 0.19f : -0.13f, 0.07f, 0.36f},
                 SHARK_EYE, SHARK_EYE);
    }
    return FittedToUnitBox(std::move(mesh));
}

Mesh MakeCup() {
    constexpr int SIDES = 10;
    Mesh round;
    Lathe(round, {{0, -0.5f, 0, -1}, {0.36f, -0.5f, 0, -1}}, SIDES, CUP_WHITE);
    Lathe(round, {{0.36f, -0.5f, 1, 0}, {0.41f, -0.1f, 1, 0}}, SIDES, CUP_WHITE);
    Lathe(round, {{0.41f, -0.1f, 1, 0}, {0.445f, 0.18f, 1, 0}}, SIDES, CUP_BAND);
    Lathe(round, {{0.445f, 0.18f, 1, 0}, {0.5f, 0.5f, 1, 0}}, SIDES, CUP_WHITE);
    Lathe(round, {{0.5f, 0.5f, 0, 1}, {0.42f, 0.5f, 0, 1}}, SIDES, CUP_WHITE);
    // The hollow: the inner wall faces the axis, the floor faces up.
    Lathe(round, {{0.42f, 0.5f, -1, 0}, {0.39f, 0.3f, -1, 0}}, SIDES, CUP_INSIDE);
    Lathe(round, {{0.39f, 0.3f, 0, 1}, {0, 0.3f, 0, 1}}, SIDES, CUP_INSIDE);
    Mesh mesh = Flattened(round);
    AddBlock(mesh, {0.4f, 0.2f, -0.05f}, {0.62f, 0.3f, 0.05f}, CUP_WHITE, CUP_WHITE);
    AddBlock(mesh, {0.37f, -0.22f, -0.05f}, {0.62f, -0.12f, 0.05f}, CUP_WHITE, CUP_WHITE);
    AddBlock(mesh, {0.54f, -0.2f, -0.05f}, {0.64f, 0.28f, 0.05f}, CUP_WHITE, CUP_WHITE);
    return FittedToUnitBox(std::move(mesh));
}

Mesh MakeCoin() {
    constexpr int SIDES = 14;
    Mesh round;
    // Symmetric top and bottom, so that a tumbling coin shows the same face either way.
    for (const float up : {-1.0f, 1.0f}) {
        // Profiles run from the rim inwards on the top and outwards on the bottom (see Lathe).
        std::vector<ProfilePoint> rim{{0.5f, 0.22f * up, 1, 0},
                                      {0.4f, 0.5f * up, 1, up},
                                      {0.3f, 0.5f * up, 0, up},
                                      {0.27f, 0.38f * up, 1, up}};
        std::vector<ProfilePoint> centre{{0.27f, 0.38f * up, 0, up}, {0, 0.38f * up, 0, up}};
        if (up < 0) {
            std::reverse(rim.begin(), rim.end());
            std::reverse(centre.begin(), centre.end());
        }
        Lathe(round, {rim[0], rim[1]}, SIDES, COIN_RIM);
        Lathe(round, {rim[1], rim[2]}, SIDES, COIN_FACE);
        Lathe(round, {rim[2], rim[3]}, SIDES, COIN_RIM);
        Lathe(round, centre, SIDES, COIN_FACE);
    }
    Lathe(round, {{0.5f, -0.22f, 1, 0}, {0.5f, 0.22f, 1, 0}}, SIDES, COIN_RIM);
    return FittedToUnitBox(Flattened(round));
}

Mesh MakeIsland() {
    constexpr std::size_t SIDES = LUMPS.size();
    struct Level {
        float y, radius;
    };
    constexpr std::array<Level, 4> LEVELS{{{-0.5f, 0.5f}, {-0.25f, 0.46f}, {0.25f, 0.4f}, {0.45f, 0.28f}}};
    std::vector<Ring> rings;
    for (std::size_t level = 0; level < LEVELS.size(); ++level) {
        Ring ring{{0, LEVELS[level].y, 0}, {}};
        for (std::size_t side = 0; side < SIDES; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(SIDES);
            const float radius = LEVELS[level].radius * LUMPS[(side + level * 5) % SIDES];
            ring.points.push_back({std::cos(angle) * radius, LEVELS[level].y, std::sin(angle) * radius});
        }
        rings.push_back(std::move(ring));
    }
    Mesh mesh;
    const glm::vec3 inside{0, 0, 0};
    CloseRing(mesh, rings.front(), rings.front().centre, inside, Uniform(WET_SAND));
    JoinRings(mesh, rings[0], rings[1], Uniform(WET_SAND));
    for (std::size_t level = 1; level + 1 < rings.size(); ++level)
        JoinRings(mesh, rings[level], rings[level + 1], Uniform(SAND));
    CloseRing(mesh, rings.back(), {0, 0.5f, 0}, inside, Uniform(SAND));
    return FittedToUnitBox(std::move(mesh));
}

Mesh MakeRock() {
    constexpr std::size_t SIDES = 7;
    constexpr std::array<float, 3> LATITUDES{-40, 10, 50};
    std::vector<Ring> rings;
    for (std::size_t band = 0; band < LATITUDES.size(); ++band) {
        const float latitude = glm::radians(LATITUDES[band]);
        Ring ring{{0, 0.5f * std::sin(latitude), 0}, {}};
        for (std::size_t side = 0; side < SIDES; ++side) {
            const float angle = glm::two_pi<float>() *
                                (static_cast<float>(side) + 0.5f * static_cast<float>(band)) /
                                static_cast<float>(SIDES);
            const float radius = 0.5f * std::cos(latitude) * LUMPS[(side * 3 + band) % LUMPS.size()];
            ring.points.push_back({std::cos(angle) * radius, ring.centre.y, std::sin(angle) * radius});
        }
        rings.push_back(std::move(ring));
    }
    Mesh mesh;
    const glm::vec3 inside{0, 0, 0};
    const TintByFacing untinted = Uniform({1, 1, 1});
    CloseRing(mesh, rings.front(), {0, -0.45f, 0}, inside, untinted);
    for (std::size_t band = 0; band + 1 < rings.size(); ++band)
        JoinRings(mesh, rings[band], rings[band + 1], untinted);
    CloseRing(mesh, rings.back(), {0.05f, 0.5f, -0.04f}, inside, untinted);
    return FittedToUnitBox(std::move(mesh));
}

}  // namespace engine
