#include "engine/render/SkyRows.h"

#include <string>

#include <gtest/gtest.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Rotation.h"

namespace {

struct EdgeCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    float fov, far, aspect, seaHeight;
};

class SeaFarEdgeTest : public testing::TestWithParam<EdgeCase> {
protected:
    engine::RenderView View() const {
        const EdgeCase& c = GetParam();
        engine::RenderView view =
            engine::RenderView::FromPlacement(c.position, engine::EulerToRotation(c.euler), c.fov);
        view.farClip = c.far;
        return view;
    }
    // Whether the pixel at device (x, y) sees the sea's plane before the far plane: the point of the
    // far plane behind it lies below the plane, seen from above.
    bool SeesSea(const engine::RenderView& view, float x, float y) const {
        const glm::mat4 toClip = engine::ClipProjection(view, GetParam().aspect) * view.worldToCamera;
        const glm::vec4 far = glm::inverse(toClip) * glm::vec4(x, y, 1, 1);
        return far.y / far.w < GetParam().seaHeight;
    }
};

// Below the edge every pixel across the view sees the sea; just above it, on the side where it is
// lowest, the sky shows.
TEST_P(SeaFarEdgeTest, BelowTheEdgeIsSeaAndJustAboveItTheSkyShows) {
    const engine::RenderView view = View();
    const std::optional<float> edge = engine::SeaFarEdgeY(view, GetParam().aspect, GetParam().seaHeight);
    ASSERT_TRUE(edge);
    for (float y = -1; y < *edge - 1e-3f && y <= 1; y += 0.05f)
        for (const float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
            EXPECT_TRUE(SeesSea(view, x, y)) << "device " << x << ", " << y << " below the edge " << *edge;
    if (*edge < 1) {
        const float above = *edge + 1e-3f;
        EXPECT_TRUE(!SeesSea(view, -1, above) || !SeesSea(view, 1, above)) << "just above the edge " << *edge;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, SeaFarEdgeTest,
    testing::Values(EdgeCase{"gameCamera", {0, 8.4f, -9.5f}, {25.8f, 0, 0}, 50, 400, 0.5625f, 0},
                    EdgeCase{"rolled", {3, 5, 0}, {10, 30, 12}, 60, 300, 1.5f, 0.5f},
                    EdgeCase{"lookingUp", {0, 2, 0}, {-20, 0, 0}, 40, 200, 0.75f, 0},
                    EdgeCase{"steepDown", {0, 30, 0}, {70, 0, 0}, 50, 100, 0.5625f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeaFarEdge, NothingToSayFromBelowTheSeaOrUpsideDown) {
    engine::RenderView under =
        engine::RenderView::FromPlacement({0, -1, 0}, engine::EulerToRotation({10, 0, 0}), 50);
    EXPECT_FALSE(engine::SeaFarEdgeY(under, 1, 0));
    engine::RenderView upsideDown =
        engine::RenderView::FromPlacement({0, 5, 0}, engine::EulerToRotation({10, 0, 180}), 50);
    EXPECT_FALSE(engine::SeaFarEdgeY(upsideDown, 1, 0));
}

}  // namespace
