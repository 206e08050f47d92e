#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CameraFixture.h"
#include "engine/core/ExpectNear.h"

namespace engine::test {
namespace {

// Virtual cameras move while a brain runs.
class VirtualCameraTest : public CameraFixture {
protected:
    VirtualCameraTest() { main.GetSceneObject().AddComponent<CameraBrain>(); }

    Camera& main = Add<Camera>("main");
    Transform& target = Make("target", {5, 0, 5});
    VirtualCamera& camera = Add<VirtualCamera>("virtual", {0, 0, 0});
};

TEST_F(VirtualCameraTest, DampingConvergesToTheFollowOffset) {
    camera.body = FollowBody{{0, 3, -6}, {1, 0.5f, 2}};
    Frames(1, 1.0f / 60);  // the first move after enabling jumps straight there
    camera.follow = target;
    camera.GetTransform().SetPosition({0, 0, 0});
    const glm::vec3 aim{5, 3, -1};
    // Following a new target jumps too; move it and let the damping work on the gap.
    Frames(1, 1.0f / 60);
    ExpectNear(camera.GetTransform().Position(), aim);
    target.SetPosition({15, 0, 5});
    Frames(60, 1.0f / 60);
    const glm::vec3 gap = glm::vec3(15, 3, -1) - camera.GetTransform().Position();
    // 1 s: x's 1-second damping leaves 1 % of the 10 it had to go.
    EXPECT_NEAR(gap.x, 0.1f, 1e-3f);
    EXPECT_EQ(gap.y, 0);
    Frames(600, 1.0f / 60);
    ExpectNear(camera.GetTransform().Position(), {15, 3, -1});
}

TEST_F(VirtualCameraTest, DampingDoesNotDependOnTheFrameRate) {
    camera.follow = target;
    camera.body.damping = {0.7f, 0.7f, 0.7f};
    Frames(1, 0.1f);
    target.SetPosition({-5, 2, 9});
    Frames(30, 1.0f / 30);
    const glm::vec3 atThirty = camera.GetTransform().Position();
    target.SetPosition({5, 0, 5});
    Frames(120, 0.1f);
    target.SetPosition({-5, 2, 9});
    Frames(60, 1.0f / 60);
    ExpectNear(camera.GetTransform().Position(), atThirty);
}

TEST_F(VirtualCameraTest, ReenablingTakesTheTargetUpFromScratch) {
    camera.follow = target;
    camera.body.damping = {3, 3, 3};
    Frames(2, 0.1f);
    camera.SetEnabled(false);
    target.SetPosition({40, 0, 0});
    Frames(1, 0.1f);
    camera.SetEnabled(true);
    Frames(1, 0.1f);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(40, 0, -10));
}

TEST_F(VirtualCameraTest, LookAtTurnsItsForwardToTheTarget) {
    camera.lookAt = target;
    camera.GetTransform().SetPosition({5, 10, 5});
    Frames(1, 0.1f);
    ExpectNear(camera.GetTransform().Forward(), {0, -1, 0});
    camera.follow = target;
    camera.body.followOffset = {0, 0, -4};
    Frames(1, 0.1f);
    ExpectNear(camera.GetTransform().Forward(), {0, 0, 1});
}

TEST_F(VirtualCameraTest, LookAtOffsetAimsAtAPointBesideTheTarget) {
    // Following from behind and above while looking at a point ahead of the target: the view turns
    // up from the target towards that point, so the target sits low in the picture.
    camera.follow = target;
    camera.lookAt = target;
    camera.body.followOffset = {0, 4, -4};
    camera.lookAtOffset = {0, 0, 4};
    Frames(1, 0.1f);
    ExpectNear(camera.GetTransform().Position(), {5, 4, 1});
    ExpectNear(camera.GetTransform().Forward(), glm::normalize(glm::vec3(0, -4, 8)));
    // The offset is in world axes: turning the target does not turn the aim.
    target.SetEulerAngles({0, 90, 0});
    Frames(1, 0.1f);
    ExpectNear(camera.GetTransform().Forward(), glm::normalize(glm::vec3(0, -4, 8)));
}

}  // namespace
}  // namespace engine::test
