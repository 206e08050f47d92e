#include "engine/render/ColorBatch.h"

#include <array>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {

const engine::Color WHITE{1, 1, 1, 0.6f};

TEST(ColorBatch, DiscLiesInItsPlaneWithinItsRadius) {
    engine::ColorBatch batch;
    const glm::vec3 centre{1, 2, 3};
    // The normal has length 2 on purpose: it gives a direction and must not scale the disc.
    batch.AddDisc(centre, {0, 0, 2}, 0.5f, WHITE);
    ASSERT_EQ(batch.Vertices().size(), static_cast<std::size_t>(engine::ColorBatch::DISC_SIDES) * 3);
    float farthest = 0;
    for (const auto& vertex : batch.Vertices()) {
        EXPECT_FLOAT_EQ(vertex.position.z, centre.z) << "off the plane of normal +Z";
        farthest = std::max(farthest, glm::length(vertex.position - centre));
        EXPECT_EQ(vertex.color, glm::vec4(1, 1, 1, 0.6f));
        EXPECT_EQ(vertex.corner, glm::vec2(0, 0));
    }
    EXPECT_NEAR(farthest, 0.5f, 1e-5f);
}

TEST(ColorBatch, NothingForEmptyShapes) {
    engine::ColorBatch batch;
    batch.AddDisc({0, 0, 0}, {0, 1, 0}, 0, WHITE);
    batch.AddDisc({0, 0, 0}, {0, 1, 0}, -1, WHITE);
    // A single point has no segment to draw.
    const std::array<glm::vec3, 1> single{glm::vec3(0, 0, 0)};
    batch.AddLine(single, 0.1f, WHITE, {0, 0, -5});
    const std::array<glm::vec3, 2> pair{glm::vec3(0, 0, 0), glm::vec3(1, 0, 0)};
    batch.AddLine(pair, 0, WHITE, {0, 0, -5});
    batch.AddBillboard({0, 0, 0}, 0, WHITE, {1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST(ColorBatch, LineIsAsWideAsAskedAcrossTheView) {
    engine::ColorBatch batch;
    // A line along X seen from -Z: its width runs along Y.
    const std::array<glm::vec3, 3> points{glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(2, 0, 0)};
    batch.AddLine(points, 0.2f, WHITE, {1, 0, -10});
    ASSERT_EQ(batch.Vertices().size(), 12u);  // two segments, two triangles each
    // A width of 0.2 puts the edges 0.1 to either side of the line.
    for (const auto& vertex : batch.Vertices()) EXPECT_NEAR(std::abs(vertex.position.y), 0.1f, 1e-3f);
}

TEST(ColorBatch, RepeatedPointsDoNotBreakTheLine) {
    engine::ColorBatch batch;
    const std::array<glm::vec3, 4> points{glm::vec3(0, 0, 0), glm::vec3(0, 0, 0), glm::vec3(1, 0, 0),
                                          glm::vec3(1, 0, 0)};
    // A repeated point makes a segment of zero length, and normalizing its direction would divide
    // by zero and spread NaN into the vertices.
    batch.AddLine(points, 0.2f, WHITE, {0.5f, 0, -10});
    for (const auto& vertex : batch.Vertices()) {
        EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
        EXPECT_NEAR(std::abs(vertex.position.y), 0.1f, 1e-3f);
    }
    // The loop above would also pass on an empty batch.
    EXPECT_FALSE(batch.Vertices().empty());
}

TEST(ColorBatch, BillboardSpansTheCameraAxesWithRoundingCorners) {
    engine::ColorBatch batch;
    // With the centre at x = y = 0 and the world axes as camera axes, size 2 makes a vertex's
    // offset equal to its corner value, so the two can be compared directly.
    batch.AddBillboard({0, 0, 5}, 2, WHITE, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(batch.Vertices().size(), 6u);
    for (const auto& vertex : batch.Vertices()) {
        EXPECT_FLOAT_EQ(vertex.position.x, vertex.corner.x);
        EXPECT_FLOAT_EQ(vertex.position.y, vertex.corner.y);
        EXPECT_FLOAT_EQ(vertex.position.z, 5);
    }
}

}  // namespace
