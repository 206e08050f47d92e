#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "game/sharks/SharkClearance.h"

namespace game {
namespace {

// Segment centres of a raft with Middle, Right and RightTop standing.
const std::vector<glm::vec3> SEGMENTS{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};

TEST(SharkClearance, APositionInsideAFootprintLeavesByTheNearestClearSide) {
    struct Case {
        glm::vec3 at;
        glm::vec3 expected;
        const char* why;
    };
    const float reach = SharkClearance::SEGMENT_HALF_SIZE + SharkClearance::SEGMENT_MARGIN;
    const Case cases[] = {
        {{0, 0.3f, -1.2f}, {0, 0.3f, -reach}, "just inside Middle's near side: out that side, height kept"},
        {{-1.2f, 0, 0.2f}, {-reach, 0, 0.2f}, "inside Middle's left side"},
        // Out of Middle to +x would land in Right; the nearest clear way is the near side.
        {{1.2f, 0, -1.0f}, {1.2f, 0, -reach}, "between Middle and Right, near the front"},
        // Right's side toward RightTop is inside RightTop: out to the open +x side instead.
        {{3.1f, 0, 0.9f}, {2 + reach, 0, 0.9f}, "between Right and RightTop, near the open side"},
        {{0, 0, -1.4f}, {0, 0, -1.4f}, "Middle's eating position is clear"},
        {{5, 0, 5}, {5, 0, 5}, "open water"},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = SharkClearance::Resolve(c.at, {9, 0, 9}, {}, SEGMENTS);
        EXPECT_NEAR(got.x, c.expected.x, 2e-3f) << c.why;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.why;
        EXPECT_NEAR(got.z, c.expected.z, 2e-3f) << c.why;
        EXPECT_FALSE(SharkClearance::InsideSegment(got, SEGMENTS)) << c.why;
    }
}

TEST(SharkClearance, APositionWithNoClearWayOutKeepsThePreviousOne) {
    std::vector<glm::vec3> full;
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) full.push_back({2.0f * x, 0, 2.0f * z});
    const glm::vec3 previous{0, 0, -4};
    EXPECT_EQ(SharkClearance::Resolve({0.1f, 0, 0.1f}, previous, {}, full), previous);
}

TEST(SharkClearance, ASharkTooCloseToAnotherMovesOutToTheLeastDistance) {
    const float least = 2 * SharkClearance::SHARK_RADIUS;
    const std::vector<glm::vec3> other{{6, 0, 0}};
    const glm::vec3 moved = SharkClearance::Resolve({6.4f, 0, 0}, {7, 0, 0}, other, {});
    EXPECT_NEAR(moved.x, 6 + least, 1e-5f);
    EXPECT_NEAR(moved.z, 0, 1e-5f);
    // Far enough apart, nothing moves; two at the same place part along +x.
    EXPECT_EQ(SharkClearance::Resolve({6 + least, 0, 0}, {}, other, {}), glm::vec3(6 + least, 0, 0));
    EXPECT_NEAR(SharkClearance::Resolve({6, 0, 0}, {}, other, {}).x, 6 + least, 1e-5f);
    // A push into a segment is undone by the segment, which wins.
    const std::vector<glm::vec3> segment{{0, 0, 0}};
    const glm::vec3 pushed =
        SharkClearance::Resolve({0, 0, -1.5f}, {0, 0, -2}, std::vector<glm::vec3>{{0, 0, -2.2f}}, segment);
    EXPECT_FALSE(SharkClearance::InsideSegment(pushed, segment));
}

}  // namespace
}  // namespace game
