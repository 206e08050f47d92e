/*
 * Checks the camera's geometry and the choice of the main camera. The geometric tests compare the
 * view matrix, the projection and the screen conversions with hand-worked points, several of them
 * for both perspective and orthographic views. The last test follows Camera::Main() as cameras are
 * flagged, switched off and on, and destroyed.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "CameraFixture.h"
#include "engine/core/ExpectNear.h"

namespace engine::test {
namespace {

class CameraTest : public CameraFixture {
protected:
    // Unrotated, it looks along +Z from z = -10, so the world origin is 10 units ahead.
    Camera& camera = Add<Camera>("camera", {0, 0, -10});

    // Divides by w to get normalised coordinates, where 1 is the right or top edge. An
    // orthographic projection leaves w at 1, so the same helper serves both kinds.
    glm::vec3 Clip(const glm::vec3& world) const {
        const glm::vec4 clip = camera.ViewProjectionMatrix() * glm::vec4(world, 1);
        return glm::vec3(clip) / clip.w;
    }
};

TEST_F(CameraTest, ViewSpaceIsTheCamerasOwnFrame) {
    camera.GetTransform().SetEulerAngles({0, 90, 0});  // looking along +X
    const glm::vec4 ahead = camera.ViewMatrix() * glm::vec4(5, 0, -10, 1);
    ExpectNear(glm::vec3(ahead), {0, 0, 5});
    // Facing +X, the camera's right is -Z. The point is 3 further along -Z and 2 up from the
    // camera, hence (3, 2, 0).
    const glm::vec4 right = camera.ViewMatrix() * glm::vec4(0, 2, -13, 1);
    ExpectNear(glm::vec3(right), {3, 2, 0});
}

TEST_F(CameraTest, ProjectionPutsDepthFromNearToFarInZeroToOne) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        camera.lens.nearClipPlane = 0.5f;
        camera.lens.farClipPlane = 100;
        // The clip planes are measured from the camera: -10 + 0.5 = -9.5 is the near one, and -10
        // + 100 = 90 the far one.
        EXPECT_NEAR(Clip({0, 0, -9.5f}).z, 0, 1e-5);
        EXPECT_NEAR(Clip({0, 0, 90}).z, 1, 1e-5);
        EXPECT_GT(Clip({1, 0, 0}).x, 0);
        EXPECT_GT(Clip({0, 1, 0}).y, 0);
    }
}

TEST_F(CameraTest, FieldOfViewAndSizeSpanTheViewVertically) {
    camera.lens.fieldOfView = 90;
    // 10 ahead, a 90-degree view is 10 high each way.
    EXPECT_NEAR(Clip({0, 10, 0}).y, 1, 1e-5);
    camera.orthographic = true;
    camera.lens.orthographicSize = 4;
    // The size is half the visible height, so y = 4 lies on the top edge.
    EXPECT_NEAR(Clip({0, 4, 0}).y, 1, 1e-5);
    // Across, the screen's aspect widens it: 540 x 960 by default.
    EXPECT_NEAR(Clip({4 * 540.0f / 960.0f, 0, 0}).x, 1, 1e-5);
    // The aspect becomes 2, so the half width is 4 * 2 = 8.
    world.GetScreen().SetSize(1000, 500);
    EXPECT_NEAR(Clip({8, 0, 0}).x, 1, 1e-5);
}

TEST_F(CameraTest, ScreenPointsRoundTripAndStartTopLeft) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        camera.GetTransform().SetEulerAngles({20, 30, 0});
        // A point straight ahead must land in the middle of the 540 x 960 screen at (270, 480),
        // with its distance along the view as z.
        const glm::vec3 centre = camera.GetTransform().Position() + camera.GetTransform().Forward() * 7.0f;
        const glm::vec3 middle = camera.WorldToScreenPoint(centre);
        EXPECT_NEAR(middle.x, 270, 1e-3);
        EXPECT_NEAR(middle.y, 480, 1e-3);
        EXPECT_NEAR(middle.z, 7, 1e-4);
        const glm::vec3 upRight = centre + camera.GetTransform().Up() + camera.GetTransform().Right();
        const glm::vec3 screen = camera.WorldToScreenPoint(upRight);
        EXPECT_GT(screen.x, 270);
        // Screen y grows downwards, so a point higher in the world has a smaller y.
        EXPECT_LT(screen.y, 480);
        ExpectNear(camera.ScreenToWorldPoint(screen), upRight);
        const glm::vec3 corner = camera.WorldToScreenPoint(camera.ScreenToWorldPoint({0, 960, 3}));
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 960, 1e-3);
    }
}

TEST_F(CameraTest, LensValuesSetByCodeCannotBreakTheProjection) {
    // In order: field of view, orthographic size, near plane and far plane, each outside its
    // usable range. The matrix only has to stay finite; no particular picture is expected.
    camera.lens = Lens{0, -1, 0, -5};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const glm::mat4 projection = camera.ProjectionMatrix();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(projection[column][row]));
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = Add<Camera>("first");
    Camera& second = Add<Camera>("second");
    // Flagged in reverse order on purpose: the first camera still wins, so the order of enabling
    // decides and not the order of setting the flag.
    second.mainCamera = true;
    first.mainCamera = true;
    EXPECT_EQ(Camera::Main(), &first);
    first.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Coming back puts it behind the second camera, which stays main until it is destroyed.
    first.GetSceneObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &second);
    world.DestroyImmediate(second.GetSceneObject());
    EXPECT_EQ(Camera::Main(), &first);
}

}  // namespace
}  // namespace engine::test
