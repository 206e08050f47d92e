#include "engine/render/SeaGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Rotation.h"
#include "engine/render/RenderView.h"

namespace {

struct LinesCase {
    const char* name;
    float fineFrom, fineTo, cell, growth, low, high;
};

class SeaGridLinesTest : public testing::TestWithParam<LinesCase> {};

// The steps outwards from the fine span on one side: each `growth` times the one before, starting
// at cell * growth.
void ExpectGrowingSteps(const std::vector<float>& steps, const LinesCase& c, const char* side) {
    const float growth = std::max(c.growth, 1.0f);
    float expected = c.cell * growth;
    for (std::size_t i = 0; i < steps.size(); ++i, expected *= growth)
        EXPECT_NEAR(steps[i], expected, expected * 1e-4f) << side << " step " << i;
}

// Whatever the layout: the lines just cover [low, high] (one line at or beyond each end, none
// further), every cell of the fine span is exactly `cell` wide, and outside it the cells grow step by
// step.
TEST_P(SeaGridLinesTest, LinesCoverTheRangeFineInsideAndGrowingOutside) {
    const LinesCase& c = GetParam();
    const std::vector<float> lines = engine::SeaGridLines(c.fineFrom, c.fineTo, c.cell, c.growth, c.low,
                                                          c.high, 0, std::numeric_limits<float>::infinity());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_LE(lines.front(), c.low);
    EXPECT_GT(lines[1], c.low);
    EXPECT_GE(lines.back(), c.high);
    EXPECT_LT(lines[lines.size() - 2], c.high);
    std::vector<float> behind, ahead;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const float step = lines[i] - lines[i - 1];
        ASSERT_GT(step, 0) << "line " << i;
        if (lines[i] <= c.fineFrom + 1e-4f)
            behind.insert(behind.begin(), step);
        else if (lines[i - 1] >= c.fineTo - 1e-4f)
            ahead.push_back(step);
        else
            EXPECT_NEAR(step, c.cell, 1e-4f) << "fine cell from " << lines[i - 1];
    }
    // Cut to the range, the growing steps on each side start wherever the range does.
    if (lines.front() < c.fineFrom && lines[1] <= std::ceil(c.fineFrom / c.cell) * c.cell + 1e-4f)
        ExpectGrowingSteps(behind, c, "behind");
    if (lines.back() > c.fineTo) ExpectGrowingSteps(ahead, c, "ahead");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SeaGridLinesTest,
                         testing::Values(LinesCase{"shipped", -18, 18, 1, 1.3f, -400, 400},
                                         LinesCase{"lopsided", -16, 44, 1, 1.2f, -30, 1500},
                                         LinesCase{"rangeInsideTheFineSpan", -10, 10, 1, 1.3f, -2.5f, 3.5f},
                                         LinesCase{"halfCells", -4, 6, 0.5f, 1.5f, -100, 100},
                                         LinesCase{"noGrowthTakenAsOne", -2, 2, 1, 0.5f, -9, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ThinningCase {
    const char* name;
    float fineFrom, fineTo, cell, growth, low, high, around, reach;
    std::vector<float> lines;
};

class SeaGridThinningTest : public testing::TestWithParam<ThinningCase> {};

// Past the reach the fine span keeps every second line, past twice the reach every fourth, on
// multiples from the water's object, its own ends whatever they are; the growing steps beyond go on
// from the coarse step, not from a fine cell.
TEST_P(SeaGridThinningTest, ThinsOutPastTheReachAndGrowsOnFromTheCoarseStep) {
    const ThinningCase& c = GetParam();
    const std::vector<float> lines =
        engine::SeaGridLines(c.fineFrom, c.fineTo, c.cell, c.growth, c.low, c.high, c.around, c.reach);
    ASSERT_EQ(lines.size(), c.lines.size()) << testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(lines[i], c.lines[i], 1e-4f) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SeaGridThinningTest,
    testing::Values(
        // Behind stays fine; ahead 2s from 3, 4s from 6, 8s from 12, the last fine line kept, then
        // steps of 8 * 2, 8 * 4.
        ThinningCase{"ahead", -2, 13, 1, 2, -3, 30, 0, 3, {-4, -2, -1, 0, 1, 2, 4, 8, 13, 29, 61}},
        // Both sides of a camera off the middle, half cells, no growth.
        ThinningCase{
            "bothSidesHalfCells", -10, 10, 0.5f, 1, -12, 11, 2, 4, {-12,   -10, -8,    -6, -5,   -4, -3,   -2,
                                                                    -1.5f, -1,  -0.5f, 0,  0.5f, 1,  1.5f, 2,
                                                                    2.5f,  3,   3.5f,  4,  4.5f, 5,  5.5f, 6,
                                                                    7,     8,   9,     10, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's view of its sea: behind and above the raft, looking forward and down, portrait.
struct SeaView {
    engine::RenderView view;
    float aspect = 540.0f / 960.0f;
    glm::mat4 worldToClip{1};

    SeaView(glm::vec3 position, glm::vec3 euler) {
        view = engine::RenderView::FromPlacement(position, engine::EulerToRotation(euler), 50);
        view.nearClip = 0.3f;
        view.farClip = 400;
        worldToClip = engine::ClipProjection(view, aspect) * view.worldToCamera;
    }
    // Where the pixel at device (x, y) sees the plane y = 0, when it does before the far plane.
    std::optional<glm::vec2> Seen(float x, float y) const {
        const glm::mat4 toWorld = glm::inverse(worldToClip);
        const glm::vec4 near = toWorld * glm::vec4(x, y, -1, 1), far = toWorld * glm::vec4(x, y, 1, 1);
        const glm::vec3 a = glm::vec3(near) / near.w, b = glm::vec3(far) / far.w;
        if ((a.y > 0) == (b.y > 0)) return std::nullopt;
        const glm::vec3 at = a + (b - a) * (a.y / (a.y - b.y));
        return glm::vec2(at.x, at.z);
    }
};

class SeaGridViewTest : public testing::TestWithParam<glm::vec3> {};

// Whether (x, z) lies in the triangle's outline on the plane: with a positive `slack` edges
// included, with a negative one only well inside.
bool Inside(glm::vec2 p, const std::array<glm::vec2, 3>& t, float slack) {
    const auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(p, t[0], t[1]), d2 = side(p, t[1], t[2]), d3 = side(p, t[2], t[0]);
    const bool negative = d1 < -slack || d2 < -slack || d3 < -slack;
    const bool positive = d1 > slack || d2 > slack || d3 > slack;
    return !(negative && positive);
}

// The grid of what a view sees: triangles face up and overlap nowhere, every point of the plane that
// the view sees lies in one, none lies wholly beyond the far plane, and near the camera they are the
// fine cells, on multiples of the cell from the water's object, split corner to corner.
TEST_P(SeaGridViewTest, CoversWhatTheViewSeesAndLittleElse) {
    const SeaView seen(GetParam(), {25.8f, 0, 0});
    const glm::vec2 centre{0.5f, -2};
    const std::vector<glm::vec2> footprint = engine::SeaFootprint(seen.worldToClip, 0, 0.2f);
    ASSERT_GE(footprint.size(), 3u);
    const engine::SeaGridLayout layout;
    const engine::Mesh grid = engine::MakeSeaGrid(
        layout, footprint, {seen.view.position.x, seen.view.position.z}, centre, layout.cell);
    ASSERT_GT(grid.TriangleCount(), 0u);
    // Far fewer than a grid of fine cells out to the far plane would have.
    EXPECT_LT(grid.TriangleCount(), 4000u);
    std::vector<std::array<glm::vec2, 3>> triangles;
    for (std::size_t i = 0; i < grid.indices.size(); i += 3) {
        const glm::vec3 a = grid.vertices[grid.indices[i]].position,
                        b = grid.vertices[grid.indices[i + 1]].position,
                        c = grid.vertices[grid.indices[i + 2]].position;
        ASSERT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << i / 3 << " faces down or is degenerate";
        triangles.push_back(
            {glm::vec2(a.x, a.z) + centre, glm::vec2(b.x, b.z) + centre, glm::vec2(c.x, c.z) + centre});
        float nearest = 1e9f;
        for (const glm::vec2 corner : triangles.back()) {
            const glm::vec4 inCamera = seen.view.worldToCamera * glm::vec4(corner.x, 0, corner.y, 1);
            nearest = std::min(nearest, inCamera.z);
        }
        EXPECT_LT(nearest, seen.view.farClip + 2 * layout.cell) << "a triangle beyond the far plane";
    }
    for (float y = -1; y <= 1; y += 0.02f)
        for (float x = -1; x <= 1; x += 0.1f) {
            const auto at = seen.Seen(x, y);
            if (!at) continue;
            const auto holding = std::count_if(triangles.begin(), triangles.end(),
                                               [&](const auto& t) { return Inside(*at, t, 1e-4f); });
            const auto holdingWithin = std::count_if(triangles.begin(), triangles.end(),
                                                     [&](const auto& t) { return Inside(*at, t, -1e-4f); });
            EXPECT_GE(holding, 1) << "device " << x << ", " << y << " sees " << at->x << ", " << at->y;
            EXPECT_LE(holdingWithin, 1) << "triangles overlap at " << at->x << ", " << at->y;
        }
    // No crack where the waves lift the vertices: an edge that one triangle alone has lies on the
    // grid's outline, with no triangle beyond it (a coarse cell's edge along finer neighbours, a
    // T-junction, would have them).
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    for (std::size_t i = 0; i < grid.indices.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t u = grid.indices[i + k], v = grid.indices[i + (k + 1) % 3];
            ++uses[{std::min(u, v), std::max(u, v)}];
        }
    for (const auto& [edge, count] : uses) {
        if (count != 1) continue;
        const glm::vec3 u = grid.vertices[edge.first].position, v = grid.vertices[edge.second].position;
        const glm::vec2 middle = glm::vec2(u.x + v.x, u.z + v.z) / 2.0f + centre;
        const glm::vec2 across = glm::normalize(glm::vec2(-(v.z - u.z), v.x - u.x)) * 1e-2f;
        int sides = 0;
        for (const glm::vec2 side : {middle + across, middle - across})
            sides += std::any_of(triangles.begin(), triangles.end(),
                                 [&](const auto& t) { return Inside(side, t, 1e-6f); });
        EXPECT_EQ(sides, 1) << "an edge inside the grid that one triangle alone has, at " << middle.x << ", "
                            << middle.y;
    }
    const glm::vec2 ahead =
        glm::vec2(seen.view.position.x, seen.view.position.z + 12) + glm::vec2(0.3f, 0.6f);
    for (const auto& t : triangles)
        if (Inside(ahead, t, 1e-4f)) {
            const glm::vec2 low = glm::min(t[0], glm::min(t[1], t[2])),
                            high = glm::max(t[0], glm::max(t[1], t[2]));
            EXPECT_NEAR(high.x - low.x, layout.cell, 1e-4f);
            EXPECT_NEAR(high.y - low.y, layout.cell, 1e-4f);
            EXPECT_NEAR(std::remainder(low.x - centre.x, layout.cell), 0, 1e-3f);
        }
}

INSTANTIATE_TEST_SUITE_P(Cameras, SeaGridViewTest,
                         testing::Values(glm::vec3{0, 8.4f, -9.5f}, glm::vec3{30.3f, 8.4f, 120.7f},
                                         glm::vec3{-5, 3, 2}));

TEST(SeaFootprint, NothingWhenTheViewMissesThePlane) {
    const SeaView up({0, 5, 0}, {-80, 0, 0});
    EXPECT_TRUE(engine::SeaFootprint(up.worldToClip, 0, 0.1f).empty());
    EXPECT_TRUE(engine::MakeSeaGrid({}, {}, {0, 0}, {0, 0}, 1).indices.empty());
}

}  // namespace
