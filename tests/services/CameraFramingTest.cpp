#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "services/CameraManager.h"
#include "services/ServiceTypes.h"
#include "support/log/PlatformLog.h"

namespace services_test {
namespace {

using services::CameraManager;

// Where things land on the screen, as shares of its height from the top, with the shipped camera
// rig following a player at the raft's place (the origin).
struct Framing {
    float raft, raftBack, spawnLine, horizon;
    float raftWidth;       // share of the screen's width the full raft (x = -3 to 3) takes at its middle
    bool spawnLineAcross;  // both ends of the spawn line (x = -5 and 5) within the screen's width
};

struct ScreenCase {
    const char* name;
    int width, height;
};

class CameraFramingTest : public testing::TestWithParam<ScreenCase> {
protected:
    CameraFramingTest()
        : world((services::RegisterServiceTypes(), engine::WorldOptions{.headless = true})),
          resources(
              std::make_unique<engine::FolderFileSource>(std::string(DW_SOURCE_DIR) + "/assets/Resources")) {
        world.GetScreen().SetSize(GetParam().width, GetParam().height);
        manager =
            engine::Instantiate(resources.Load<engine::Template>("Camera")).GetComponent<CameraManager>();
        manager->Init();
        manager->SetCameraTarget(world.CreateObject("Player").GetTransform());
    }

    // The framing once the brain has settled on the view just chosen (blends and damping done).
    Framing Settle() {
        for (int i = 0; i < 300; ++i) world.Step(1.0f / 60);
        const engine::Camera& camera = *engine::Camera::Main();
        const float height = static_cast<float>(GetParam().height),
                    width = static_cast<float>(GetParam().width);
        auto share = [&](const glm::vec3& point) { return camera.WorldToScreenPoint(point).y / height; };
        auto inside = [&](const glm::vec3& point) {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            return screen.z > 0 && screen.x >= 0 && screen.x <= width;
        };
        const float raftWidth =
            (camera.WorldToScreenPoint({3, 0, 0}).x - camera.WorldToScreenPoint({-3, 0, 0}).x) / width;
        return {share({0, 0, 0}),      share({0, 0, -3}), share({0, 0, 24}),
                share({0, 0, 100000}), raftWidth,         inside({-5, 0, 24}) && inside({5, 0, 24})};
    }

    support::PlatformLog::Capture log;
    engine::World world;
    engine::Resources resources;
    CameraManager* manager = nullptr;
};

// Play: the raft big in the lower third, its back end on screen, the spawn line where loot appears
// in view across its width above it, and the horizon with a band of sky near the top, on every
// screen shape.
TEST_P(CameraFramingTest, PlayViewShowsTheRaftLowAndBigTheSpawnLineAndTheHorizonHigh) {
    ASSERT_NE(manager, nullptr);
    manager->SetMainCameraActive();
    const Framing play = Settle();
    EXPECT_GT(play.raft, 0.6f);
    EXPECT_LT(play.raft, 0.72f);
    EXPECT_LT(play.raftBack, 0.88f);
    EXPECT_GT(play.raftWidth, 0.45f);
    EXPECT_GT(play.spawnLine, play.horizon + 0.05f);
    EXPECT_LT(play.spawnLine, play.raft - 0.1f);
    EXPECT_TRUE(play.spawnLineAcross);
    EXPECT_GT(play.horizon, 0.05f) << "a band of sky above the horizon";
    EXPECT_LT(play.horizon, 0.3f);
}

// Aiming: a view standing back (the aim's whole reach in view is checked against the HUD and the
// joystick in the window tests), the raft smaller and higher, the spawn line and the horizon still
// on screen.
TEST_P(CameraFramingTest, AimViewStandsBackAndKeepsTheSpawnLineAndTheHorizon) {
    ASSERT_NE(manager, nullptr);
    manager->SetMainCameraActive();
    const Framing play = Settle();
    manager->SetAimView(true);
    const Framing aim = Settle();
    EXPECT_LT(aim.raftWidth, play.raftWidth * 0.6f);
    EXPECT_LT(aim.raft, play.raft);
    EXPECT_GT(aim.raft, 0.45f);
    EXPECT_TRUE(aim.spawnLineAcross);
    EXPECT_GT(aim.spawnLine, aim.horizon + 0.05f);
    EXPECT_GT(aim.horizon, 0.05f);
    manager->SetAimView(false);
    const Framing back = Settle();
    EXPECT_FLOAT_EQ(back.raft, play.raft);
    EXPECT_FLOAT_EQ(back.raftWidth, play.raftWidth);
}

// Start: a lower, closer view with the raft near the middle, between the title and the play button,
// and the horizon above the title.
TEST_P(CameraFramingTest, StartViewShowsTheRaftMidScreenUnderTheHorizon) {
    ASSERT_NE(manager, nullptr);
    manager->SetStartCameraActive();
    const Framing start = Settle();
    EXPECT_GT(start.raft, 0.42f);
    EXPECT_LT(start.raft, 0.62f);
    EXPECT_GT(start.horizon, 0.05f);
    EXPECT_LT(start.horizon, 0.2f);
}

// Pressing play: the view glides from the start view to the play view, without a jump in any frame.
TEST_P(CameraFramingTest, StartToPlayBlendsWithoutJumps) {
    ASSERT_NE(manager, nullptr);
    manager->SetStartCameraActive();
    Settle();
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 from = camera.GetTransform().Position();
    manager->SetMainCameraActive();
    glm::vec3 previous = from;
    float longest = 0;
    for (int i = 0; i < 120; ++i) {
        world.Step(1.0f / 60);
        const glm::vec3 now = camera.GetTransform().Position();
        longest = std::max(longest, glm::length(now - previous));
        previous = now;
    }
    const float travel = glm::length(previous - from);
    EXPECT_GT(travel, 3) << "the play view is elsewhere";
    // An even glide over the blend's frames moves travel / frames a frame; an ease in and out at
    // most twice that.
    EXPECT_LT(longest, travel / 72 * 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFramingTest,
                         testing::Values(ScreenCase{"phone9x16", 540, 960}, ScreenCase{"tablet3x4", 720, 960},
                                         ScreenCase{"tallPhone", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace services_test
