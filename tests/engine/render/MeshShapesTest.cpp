#include "engine/render/MeshShapes.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/MeshKind.h"
#include "engine/render/PropMeshes.h"

namespace {

using engine::Mesh;

// Signed volume by the divergence theorem: positive when every triangle winds outwards.
double SignedVolume(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::dvec3 a = mesh.vertices[mesh.indices[i]].position,
                         b = mesh.vertices[mesh.indices[i + 1]].position,
                         c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return volume;
}

using Key = std::tuple<long, long, long>;
// Rounds to steps of 1/10000, so 0.5 becomes 5000. Vertices that share a place but differ in
// normal or tint get the same key, which lets edges match across hard creases.
Key Quantised(const glm::vec3& p) {
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

// Each directed edge once and its reverse once: a closed surface, consistently wound.
void ExpectClosedAndConsistent(const Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            const Key from = Quantised(mesh.vertices[mesh.indices[i + e]].position);
            const Key to = Quantised(mesh.vertices[mesh.indices[i + (e + 1) % 3]].position);
            ++edges[{from, to}];
        }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge is used twice in one direction";
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u)
            << "an edge has no neighbour: the surface is open";
    }
}

struct ClosedCase {
    std::string name;
    std::function<Mesh()> make;
    double volume;     // of the exact shape; 0: not checked
    double tolerance;  // relative
};

class ClosedShape : public testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedShape, FitsTheUnitBoxWindsOutwardsAndHasNoHoles) {
    const ClosedCase& shape = GetParam();
    const Mesh mesh = shape.make();
    ASSERT_FALSE(mesh.indices.empty());
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], -0.5f, 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], 0.5f, 1e-4f) << "axis " << axis;
    }
    const double volume = SignedVolume(mesh);
    EXPECT_GT(volume, 0);
    if (shape.volume > 0) {
        // The tolerance is a share of the volume: the sphere's 0.03 of about 0.524 allows roughly
        // 0.016 for what its flat facets cut off.
        EXPECT_NEAR(volume, shape.volume, shape.volume * shape.tolerance);
    }
    ExpectClosedAndConsistent(mesh);

    // Vertex normals lean the way their triangles face; the flattened copy keeps shape and winding.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // A triangle without area would give a NaN direction here, and the comparison below fails
        // on NaN, so such triangles are rejected as well.
        const glm::vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        for (const auto* corner : {&a, &b, &c}) EXPECT_GT(glm::dot(face, corner->normal), 0.0f);
    }
    const Mesh flat = engine::Flattened(mesh);
    EXPECT_NEAR(SignedVolume(flat), volume, 1e-6);
    // Flattening gives each index a vertex of its own, so no vertex is shared between triangles.
    EXPECT_EQ(flat.vertices.size(), flat.indices.size());
}

constexpr double PI = 3.14159265358979;
// The shapes have radius 0.5 and height 1: the cylinder holds 3 * 0.25 * 1 = 0.75 and the cone a
// third of that. A capsule of height 1 has no straight part left, so it is measured as a sphere,
// pi / 6. Rows with volume 0 need only a positive volume. The names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedShape,
    testing::Values(ClosedCase{"Box", [] { return engine::MakeBox(); }, 1.0, 1e-9},
                    // A 12-sided prism holds 3 r^2 h of the circle's pi r^2 h.
                    ClosedCase{"Cylinder", [] { return engine::MakeCylinder(12); }, 0.75, 1e-5},
                    ClosedCase{"Cone", [] { return engine::MakeCone(12); }, 0.25, 1e-5},
                    ClosedCase{"Sphere", [] { return engine::MakeSphere(24, 16); }, PI / 6, 0.03},
                    ClosedCase{"Capsule", [] { return engine::MakeCapsule(1.0f, 24, 8); }, PI / 6, 0.03},
                    ClosedCase{"Board", [] { return engine::MakeBoard(); }, 0, 0},
                    ClosedCase{"Fin", [] { return engine::MakeFin(); }, 0, 0},
                    ClosedCase{"RaftDeck", [] { return engine::MakeRaftDeck(); }, 0, 0},
                    ClosedCase{"SharkBody", [] { return engine::MakeSharkBody(); }, 0, 0},
                    ClosedCase{"Cup", [] { return engine::MakeCup(); }, 0, 0},
                    ClosedCase{"Coin", [] { return engine::MakeCoin(); }, 0, 0},
                    ClosedCase{"Island", [] { return engine::MakeIsland(); }, 0, 0},
                    ClosedCase{"Rock", [] { return engine::MakeRock(); }, 0, 0}),
    [](const testing::TestParamInfo<ClosedCase>& info) { return info.param.name; });

TEST(MeshShapes, TallCapsuleKeepsRoundCapsAndItsHeight) {
    const Mesh mesh = engine::MakeCapsule(3.0f, 24, 8);
    float top = -1e9f;
    for (const auto& vertex : mesh.vertices) {
        top = std::max(top, vertex.position.y);
        // The distance from the vertical axis may not exceed the radius: a taller capsule must not
        // grow wider.
        EXPECT_LE(std::hypot(vertex.position.x, vertex.position.z), 0.5f + 1e-4f);
    }
    EXPECT_NEAR(top, 1.5f, 1e-4f);
    // Cylinder of height 2 plus a whole sphere.
    EXPECT_NEAR(SignedVolume(mesh), PI * 0.25 * 2 + PI / 6, 0.05);
}

TEST(MeshShapes, FlatShapesFaceUpAndCoverTheirArea) {
    for (const auto& [name, mesh, area] :
         {std::tuple{"Disc", engine::MakeDisc(24), 0.125 * 24 * std::sin(2 * PI / 24)},
          std::tuple{"Plane", engine::MakePlaneGrid(3, 5), 1.0}}) {
        double covered = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                            b = mesh.vertices[mesh.indices[i + 1]].position,
                            c = mesh.vertices[mesh.indices[i + 2]].position;
            const glm::vec3 cross = glm::cross(b - a, c - a);
            EXPECT_GT(cross.y, 0) << name;
            covered += glm::length(cross) / 2;
        }
        EXPECT_NEAR(covered, area, 1e-5) << name;
        for (const auto& vertex : mesh.vertices) EXPECT_EQ(vertex.normal, glm::vec3(0, 1, 0)) << name;
    }
    EXPECT_EQ(engine::MakePlaneGrid(3, 5).TriangleCount(), 30u);
}

TEST(MeshShapes, TooFewSidesAreRaisedToATriangle) {
    // Counts below the minimum give the same mesh size as the minimum itself: 3 sides for the
    // cylinder, 3 and 2 for the sphere.
    EXPECT_EQ(engine::MakeCylinder(1).TriangleCount(), engine::MakeCylinder(3).TriangleCount());
    EXPECT_EQ(engine::MakeSphere(0, 0).TriangleCount(), engine::MakeSphere(3, 2).TriangleCount());
}

TEST(PropMeshes, PalmStaysInItsBoxWithTrunkAndLeafColours) {
    const Mesh palm = engine::MakePalm();
    std::map<Key, int> tints;
    for (const auto& vertex : palm.vertices) {
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(vertex.position[axis]), 0.5f + 1e-4f);
        // Keying by the rounded tint counts distinct colours; only the number of keys matters, not
        // how many vertices each has.
        ++tints[Quantised(vertex.tint)];
    }
    EXPECT_EQ(tints.size(), 2u);
    EXPECT_GT(SignedVolume(engine::MakeBoard()), 0.5);
}

TEST(PropMeshes, BoardTopIsLighterThanItsBody) {
    const Mesh board = engine::MakeBoard();
    for (const auto& vertex : board.vertices) {
        const bool top = vertex.normal.y > 0.99f;
        // The equality works both ways: vertices facing up must have red above 1, and all others
        // must not.
        EXPECT_EQ(vertex.tint.r > 1.0f, top) << "at y " << vertex.position.y;
    }
}

// Splits 0xRRGGBB into channels from 0 to 1 with no gamma conversion: 0xE8505B gives 232, 80 and
// 91, each over 255.
glm::vec3 Srgb(unsigned hex) {
    return glm::vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f;
}

// A mesh that carries its own colours for a white material: which colours it may use at all, which
// show on the faces turned up in its upper half (what the play camera sees), and which on the faces
// turned down in its lower half.
struct PaintedCase {
    std::string name;
    std::function<Mesh()> make;
    std::vector<unsigned> palette, seenFromAbove, seenFromBelow;
};

class PaintedMesh : public testing::TestWithParam<PaintedCase> {};

testing::AssertionResult OneOf(const glm::vec3& tint, const std::vector<unsigned>& colours,
                               const char* where) {
    for (unsigned colour : colours)
        if (glm::length(tint - Srgb(colour)) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << where << " tint (" << tint.r * 255 << ", " << tint.g * 255 << ", "
                                       << tint.b * 255 << ") is none of its colours";
}

TEST_P(PaintedMesh, ShowsItsPaletteWhereItIsSeen) {
    const PaintedCase& painted = GetParam();
    const Mesh mesh = painted.make();
    for (const auto& vertex : mesh.vertices) {
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_GE(vertex.tint[channel], 0.0f);
            EXPECT_LE(vertex.tint[channel], 1.0f);
        }
        EXPECT_TRUE(OneOf(vertex.tint, painted.palette, "a"));
    }
    int above = 0, below = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const float centreY = (a.position.y + mesh.vertices[mesh.indices[i + 1]].position.y +
                               mesh.vertices[mesh.indices[i + 2]].position.y) /
                              3;
        if (a.normal.y > 0.9f && centreY > 0) {
            ++above;
            EXPECT_TRUE(OneOf(a.tint, painted.seenFromAbove, "an upper face's"));
        }
        if (a.normal.y < -0.9f && centreY < 0) {
            ++below;
            EXPECT_TRUE(OneOf(a.tint, painted.seenFromBelow, "a lower face's"));
        }
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PaintedMesh,
    testing::Values(
        PaintedCase{"RaftDeck",
                    [] { return engine::MakeRaftDeck(); },
                    {0xC98B4F, 0xBF8249, 0x8B5A2B, 0xE3C28F},
                    {0xC98B4F, 0xBF8249, 0xE3C28F},
                    {0x8B5A2B}},
        PaintedCase{"SharkBody",
                    [] { return engine::MakeSharkBody(); },
                    {0x5A6B7D, 0xE6ECF0, 0x1C232B},
                    {0x5A6B7D, 0x1C232B},
                    {0xE6ECF0}},
        PaintedCase{"Cup",
                    [] { return engine::MakeCup(); },
                    {0xF2F2F2, 0xE8505B, 0xC4CAD0},
                    {0xF2F2F2, 0xC4CAD0},
                    {0xF2F2F2}},
        PaintedCase{"Coin", [] { return engine::MakeCoin(); }, {0xFFC83D, 0xE09A00}, {0xFFC83D}, {0xFFC83D}},
        PaintedCase{
            "Island", [] { return engine::MakeIsland(); }, {0xF2D59B, 0xD9B77A}, {0xF2D59B}, {0xD9B77A}},
        PaintedCase{"Rock", [] { return engine::MakeRock(); }, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}),
    [](const testing::TestParamInfo<PaintedCase>& info) { return info.param.name; });

TEST(PropMeshes, CupBandIsARedRingAroundTheWall) {
    const Mesh cup = engine::MakeCup();
    // Both start outside the unit box and crossed over. If no vertex had the band's colour, high -
    // low would stay -2 and the height check at the end would fail.
    float low = 1, high = -1;
    for (const auto& vertex : cup.vertices) {
        if (glm::length(vertex.tint - Srgb(0xE8505B)) > 1e-4f) continue;
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
        EXPECT_LT(std::abs(vertex.normal.y), 0.5f) << "the band faces sideways";
    }
    EXPECT_GT(low, -0.45f);
    EXPECT_LT(high, 0.45f);
    EXPECT_GT(high - low, 0.15f);
}

TEST(MeshKind, EveryKindBuildsAMesh) {
    // The loop follows the enum's name table, so a kind added there is tested without a change
    // here.
    for (const auto& entry : EnumNames(engine::MeshKind{}))
        EXPECT_GT(engine::MakeUnitMesh(entry.value).TriangleCount(), 0u) << entry.name;
}

}  // namespace
