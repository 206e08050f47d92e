#include "engine/render/SeaGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {

struct LinesCase {
    const char* name;
    float fineFrom, fineTo, cell, growth, extent;
};

class SeaGridLinesTest : public testing::TestWithParam<LinesCase> {};

// The steps outwards from the fine span on one side: each `growth` times the one before, starting
// at cell * growth, the last one no wider than that (cut at the extent).
void ExpectGrowingSteps(const std::vector<float>& steps, const LinesCase& c, const char* side) {
    const float growth = std::max(c.growth, 1.0f);
    float expected = c.cell * growth;
    for (std::size_t i = 0; i < steps.size(); ++i, expected *= growth) {
        if (i + 1 == steps.size())
            EXPECT_LE(steps[i], expected * 1.0001f) << side << " last step";
        else
            EXPECT_NEAR(steps[i], expected, expected * 1e-4f) << side << " step " << i;
    }
}

// Whatever the layout: the lines run up from -extent to +extent, every cell of the fine span is
// exactly `cell` wide, and outside it the cells grow step by step to the extent.
TEST_P(SeaGridLinesTest, LinesSpanTheExtentFineInsideAndGrowingOutside) {
    const LinesCase& c = GetParam();
    const std::vector<float> lines = engine::SeaGridLines(c.fineFrom, c.fineTo, c.cell, c.growth, c.extent);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), -c.extent);
    EXPECT_EQ(lines.back(), c.extent);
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
    ExpectGrowingSteps(behind, c, "behind");
    ExpectGrowingSteps(ahead, c, "ahead");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SeaGridLinesTest,
                         testing::Values(LinesCase{"shipped", -24, 24, 1, 1.2f, 1500},
                                         LinesCase{"lopsided", -16, 44, 1, 1.2f, 1500},
                                         LinesCase{"halfCells", -4, 6, 0.5f, 1.5f, 100},
                                         LinesCase{"noGrowthTakenAsOne", -2, 2, 1, 0.5f, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeaGrid, EveryCellIsTwoUpFacingTrianglesOverTheLineCrossings) {
    engine::SeaGridLayout layout;
    layout.fineX = {-2, 2};
    layout.fineZ = {-1, 3};
    layout.extent = 20;
    const engine::Mesh grid = engine::MakeSeaGrid(layout);
    const auto xs = engine::SeaGridLines(-2, 2, 1, layout.growth, 20);
    const auto zs = engine::SeaGridLines(-1, 3, 1, layout.growth, 20);
    ASSERT_EQ(grid.vertices.size(), xs.size() * zs.size());
    EXPECT_EQ(grid.TriangleCount(), 2 * (xs.size() - 1) * (zs.size() - 1));
    double area = 0;
    for (std::size_t i = 0; i < grid.indices.size(); i += 3) {
        const glm::vec3 a = grid.vertices[grid.indices[i]].position,
                        b = grid.vertices[grid.indices[i + 1]].position,
                        c = grid.vertices[grid.indices[i + 2]].position;
        const glm::vec3 normal = glm::cross(b - a, c - a);
        ASSERT_GT(normal.y, 0) << "triangle " << i / 3 << " faces down or is degenerate";
        area += normal.y / 2;
    }
    // No gaps and no overlaps: the triangles tile the whole square.
    EXPECT_NEAR(area, 40.0 * 40.0, 1e-2);
}

}  // namespace
