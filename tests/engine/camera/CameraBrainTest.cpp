/*
 * Checks how a CameraBrain drives the real camera it sits on: it picks the enabled virtual camera
 * with the highest priority, then cuts or blends the camera's position, rotation and lens to it.
 * Tests add virtual cameras, step a few frames and compare what the camera shows with values
 * worked out by hand. The frame that notices a switch still shows the starting view, so a blend
 * has advanced by one frame less than the frames stepped since the switch.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "engine/core/ExpectNear.h"
#include "engine/core/Rotation.h"

namespace engine::test {
namespace {

class CameraBrainTest : public CameraFixture {
protected:
    // The camera member is created before this body runs, so the brain can be added to its object.
    // A linear blend over 1 s moves a quarter of the way per 0.25 s frame, which keeps the
    // expected positions simple.
    CameraBrainTest() {
        camera.GetSceneObject().AddComponent<CameraBrain>();
        brain().blend = CameraBlend{1, Ease::Linear};
    }
    CameraBrain& brain() { return *camera.GetComponent<CameraBrain>(); }
    // Adds an object with an enabled virtual camera. The order of these calls matters where
    // priorities tie, as the one enabled last wins.
    VirtualCamera& Virtual(const std::string& name, const glm::vec3& position, std::int32_t priority,
                           float fieldOfView = 60) {
        VirtualCamera& v = Add<VirtualCamera>(name, position);
        v.priority = priority;
        v.lens.fieldOfView = fieldOfView;
        return v;
    }

    Camera& camera = Add<Camera>("main");
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityLatestEnabledOnATie) {
    VirtualCamera& low = Virtual("low", {1, 0, 0}, 5);
    VirtualCamera& high = Virtual("high", {2, 0, 0}, 20);
    VirtualCamera& tie = Virtual("tie", {3, 0, 0}, 20);
    // With no blend time a switch is complete in the frame that notices it.
    brain().blend.time = 0;
    Frames(1, 0.1f);
    EXPECT_EQ(brain().ActiveVirtualCamera(), &tie);
    // Switching it off and on makes high the latest enabled, so it now wins the tie at 20.
    high.SetEnabled(false);
    high.SetEnabled(true);
    Frames(1, 0.1f);
    EXPECT_EQ(brain().ActiveVirtualCamera(), &high);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(2, 0, 0));
    high.GetSceneObject().SetActive(false);
    // With high inactive and tie lowered to 1, low leads with its 5.
    tie.priority = 1;
    Frames(1, 0.1f);
    EXPECT_EQ(brain().ActiveVirtualCamera(), &low);
}

TEST_F(CameraBrainTest, FirstCameraIsCutToAndABlendLandsExactlyOnTheNext) {
    VirtualCamera& start = Virtual("start", {0, 5, -10}, 10, 40);
    Frames(1, 0.25f);
    EXPECT_FALSE(brain().IsBlending());
    EXPECT_EQ(camera.GetTransform().Position(), start.GetTransform().Position());
    EXPECT_EQ(camera.lens, start.lens);

    VirtualCamera& next = Virtual("next", {8, 1, 2}, 11, 80);
    next.GetTransform().SetEulerAngles({10, 70, 0});
    Frames(1, 0.25f);  // the switch: still where it was
    EXPECT_TRUE(brain().IsBlending());
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(0, 5, -10));
    // Two frames after the switch the blend is at 0.5: halfway from (0, 5, -10) to (8, 1, 2), and
    // a field of view midway between 40 and 80.
    Frames(2, 0.25f);
    ExpectNear(camera.GetTransform().Position(), {4, 3, -4});
    EXPECT_FLOAT_EQ(camera.lens.fieldOfView, 60);
    Frames(2, 0.25f);
    EXPECT_FALSE(brain().IsBlending());
    // Exactly; the rotation only as exactly as setting a rotation renormalises it.
    EXPECT_EQ(camera.GetTransform().Position(), next.GetTransform().Position());
    EXPECT_EQ(camera.lens, next.lens);
    EXPECT_GT(glm::dot(camera.GetTransform().Rotation(), next.GetTransform().Rotation()), 1 - 1e-6f);
}

TEST_F(CameraBrainTest, BlendFollowsTheNewCameraWhileItMoves) {
    Virtual("start", {0, 0, 0}, 10);
    Frames(1, 0.25f);
    Transform& target = Make("target", {10, 0, 0});
    VirtualCamera& chase = Virtual("chase", {0, 0, 0}, 11);
    chase.follow = target;
    chase.body = FollowBody{{0, 0, 0}, {0, 0, 0}};
    Frames(3, 0.25f);
    // The target moves when the blend is half done. The blend must end at the new place; an end
    // point stored at the start would land on x = 10.
    target.SetPosition({20, 0, 0});
    Frames(2, 0.25f);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(20, 0, 0));
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromWhatItShows) {
    Virtual("a", {0, 0, 0}, 1);
    Frames(1, 0.25f);
    Virtual("b", {4, 0, 0}, 2);
    Frames(3, 0.25f);
    ExpectNear(camera.GetTransform().Position(), {2, 0, 0});
    Virtual("c", {2, 8, 0}, 3);
    // The second blend starts from (2, 0, 0), the point shown when c took over, and is halfway to
    // (2, 8, 0). Starting from b itself would give x = 3.
    Frames(3, 0.25f);
    ExpectNear(camera.GetTransform().Position(), {2, 4, 0});
}

// A custom blend is chosen by the names of the cameras blended from and to, an empty name for any,
// the first that fits; others take the default; the blend chosen holds until it ends.
TEST_F(CameraBrainTest, CustomBlendsAreChosenByTheCamerasNames) {
    // The third entry also fits a to b, but the first one comes earlier in the list and wins.
    brain().customBlends = {
        {"a", "b", {0.5f, Ease::Linear}}, {"", "c", {0, Ease::Linear}}, {"", "b", {2, Ease::Linear}}};
    Virtual("a", {0, 0, 0}, 1);
    Frames(1, 0.25f);
    Virtual("b", {4, 0, 0}, 2);
    Frames(2, 0.25f);
    // Changed in mid-blend, this must not slow the running one: it is half through its 0.5 s, and
    // one more frame ends it.
    brain().customBlends[0].blend.time = 5;
    ExpectNear(camera.GetTransform().Position(), {2, 0, 0});
    Frames(1, 0.25f);
    EXPECT_FALSE(brain().IsBlending());
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(4, 0, 0));

    VirtualCamera& c = Virtual("c", {4, 8, 0}, 3);
    Frames(1, 0.25f);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(4, 8, 0)) << "cut";
    c.SetEnabled(false);  // back to b from c: the third, over 2 s
    // 0.5 s of the 2 s are done, a quarter of the way from y = 8 down to 0, hence 6.
    Frames(3, 0.25f);
    ExpectNear(camera.GetTransform().Position(), {4, 6, 0});
    // Brings the blend to 2.25 s, past its end, so the next one starts from b's own position.
    Frames(7, 0.25f);
    Virtual("d", {0, 0, 0}, 4);  // none names b to d: the default, over 1 s
    Frames(3, 0.25f);
    ExpectNear(camera.GetTransform().Position(), {2, 0, 0});
}

TEST_F(CameraBrainTest, WithoutVirtualCamerasTheCameraStaysPut) {
    camera.GetTransform().SetPosition({1, 2, 3});
    Frames(2, 0.25f);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(1, 2, 3));
    VirtualCamera& only = Virtual("only", {5, 5, 5}, 1);
    Frames(1, 0.25f);
    // With no virtual camera left the brain keeps the last view and does not return to (1, 2, 3).
    only.SetEnabled(false);
    Frames(2, 0.25f);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(5, 5, 5));
}

TEST_F(CameraBrainTest, BrainWithoutACameraSaysSoOnce) {
    Add<CameraBrain>("lonely");
    // Several frames, so a message repeated on each would be counted three times.
    Frames(3, 0.25f);
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.text.find("'lonely' does nothing") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace engine::test
