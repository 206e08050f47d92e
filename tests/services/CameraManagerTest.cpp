/*
 * Builds camera rigs from in-memory JSON templates, runs them in a headless world and checks which
 * view is active, how a target is taken up and how the field of view adapts to the screen. In the
 * manager tests, Make loads a template, instantiates it and calls Init, and the test then switches
 * views and reads the state of the named child objects. Results that settle over a frame are
 * checked only after a call to world.Step. The field of view tests at the end need no template:
 * each puts a camera, a virtual camera and the fitter together by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/Template.h"
#include "services/CameraConstantWidth.h"
#include "services/CameraManager.h"
#include "services/ServiceTypes.h"
#include "support/log/PlatformLog.h"

namespace services_test {
namespace {

using services::CameraManager;

// The gaps are deliberate input: "Empty" under Main and "Finish" carry no VirtualCamera, so Init
// has to cope with a child to skip and a reference without a camera. Tests look objects up by
// these names and paths, so renaming one breaks them.
const char* CAMERA_TEMPLATE =
    R"({ "components": [ { "type": "CameraManager", "switchCameras": { "ref": "Main" },
      "startCamera": { "ref": "Start" }, "finishCamera": { "ref": "Finish" }, "aimCamera": { "ref": "Aim" } } ],
    "children": [
      { "name": "Render", "components": [ { "type": "Camera", "mainCamera": true, "lens": { "fieldOfView": 50 } } ],
        "children": [ { "name": "Overlay", "components": [ { "type": "Camera" } ] } ] },
      { "name": "Main", "children": [
          { "name": "Play", "components": [ { "type": "VirtualCamera" } ] },
          { "name": "Empty" },
          { "name": "Close", "components": [ { "type": "VirtualCamera" } ] } ] },
      { "name": "Start", "components": [ { "type": "VirtualCamera" } ] },
      { "name": "Finish" },
      { "name": "Aim", "components": [ { "type": "VirtualCamera", "priority": 20 } ] } ] })";

class CameraManagerTest : public testing::Test {
protected:
    // The comma expression registers the service types before the world is built, and so before a
    // template naming "CameraManager" is loaded.
    CameraManagerTest()
        : world((services::RegisterServiceTypes(), engine::WorldOptions{.headless = true})),
          resources(std::make_unique<reflect_test::FakeFileSource>(std::map<std::string, std::string>{
              {"Camera.json", CAMERA_TEMPLATE},
              {"Bare.json", R"({ "components": [ { "type": "CameraManager" } ] })"}})) {}

    // An exception from Init passes through to the caller, which the test of the bare template
    // relies on.
    CameraManager& Make(const char* path = "Camera") {
        CameraManager& manager =
            *engine::Instantiate(resources.Load<engine::Template>(path)).GetComponent<CameraManager>();
        manager.Init();
        return manager;
    }
    // The path is relative to the manager's own object and must exist, as the result of the lookup
    // is dereferenced unchecked.
    engine::SceneObject& Find(CameraManager& manager, const char* path) {
        return manager.GetTransform().Find(path)->GetSceneObject();
    }

    // Declared first, so it captures from before the world exists until after the world is
    // destroyed.
    support::PlatformLog::Capture log;
    engine::World world;
    engine::Resources resources;
};

TEST_F(CameraManagerTest, InitCollectsTheCamerasAndMakesMainCameraZeroActive) {
    CameraManager& manager = Make();
    EXPECT_EQ(CameraManager::Instance(), &manager);
    // Play and Close count; Empty, which sits between them, does not.
    EXPECT_EQ(manager.MainCameraCount(), 2u);
    EXPECT_TRUE(Find(manager, "Main/Play").ActiveSelf());
    EXPECT_FALSE(Find(manager, "Main/Close").ActiveSelf());
    EXPECT_FALSE(Find(manager, "Start").ActiveSelf());
    EXPECT_EQ(manager.ActiveCamera(), Find(manager, "Main/Play").GetComponent<engine::VirtualCamera>());
    // The finish object has no virtual camera: a warning, and the manager goes on.
    EXPECT_TRUE(log.Contains(support::LogLevel::Warning, "finish camera"));
}

TEST_F(CameraManagerTest, SwitchingViews) {
    CameraManager& manager = Make();
    manager.SetStartCameraActive();
    EXPECT_TRUE(Find(manager, "Start").ActiveSelf());
    EXPECT_FALSE(Find(manager, "Main/Play").ActiveSelf());
    EXPECT_EQ(manager.ActiveCamera(), manager.StartVirtualCamera());
    // Index 1 is Close, though it is the third child of Main, because Empty takes up no index.
    manager.SetActiveMainCamera(1);
    EXPECT_TRUE(Find(manager, "Main/Close").ActiveSelf());
    EXPECT_FALSE(Find(manager, "Main/Play").ActiveSelf());
    EXPECT_EQ(manager.ActiveMainCamera(), 1);
    // With two main cameras, 2 is the first index past the end.
    EXPECT_THROW(manager.SetActiveMainCamera(2), std::out_of_range);
    EXPECT_THROW(manager.SetActiveMainCamera(-1), std::out_of_range);
}

// The aim view comes only over a main view and goes with every change of view.
TEST_F(CameraManagerTest, TheAimViewStandsInForAMainViewOnly) {
    CameraManager& manager = Make();
    engine::SceneObject& aim = Find(manager, "Aim");
    EXPECT_FALSE(aim.ActiveSelf());
    manager.SetAimView(true);
    EXPECT_TRUE(aim.ActiveSelf());
    EXPECT_TRUE(manager.IsAimViewOn());
    EXPECT_TRUE(Find(manager, "Main/Play").ActiveSelf()) << "the main view stays under it";
    manager.SetAimView(false);
    EXPECT_FALSE(aim.ActiveSelf());

    struct Change {
        const char* name;
        void (CameraManager::*set)();
        bool aimAfterwards;  // whether SetAimView(true) then shows the aim view
    };
    for (const Change& change : {Change{"start", &CameraManager::SetStartCameraActive, false},
                                 Change{"finish", &CameraManager::SetFinishCameraActive, false},
                                 Change{"main", &CameraManager::SetMainCameraActive, true}}) {
        SCOPED_TRACE(change.name);
        // Each round starts from the main view again, since the round before may have ended in a
        // view that refuses the aim view.
        manager.SetMainCameraActive();
        manager.SetAimView(true);
        (manager.*change.set)();
        EXPECT_FALSE(aim.ActiveSelf());
        EXPECT_FALSE(manager.IsAimViewOn());
        // The second request tells a view that merely dropped the aim view from one that also
        // refuses it.
        manager.SetAimView(true);
        EXPECT_EQ(aim.ActiveSelf(), change.aimAfterwards);
        EXPECT_EQ(manager.IsAimViewOn(), change.aimAfterwards);
    }
}

TEST_F(CameraManagerTest, ANewTargetIsTakenUpOneFrameLater) {
    CameraManager& manager = Make();
    engine::SceneObject& player = world.CreateObject("Player");
    manager.SetCameraTarget(player.GetTransform());
    engine::VirtualCamera& play = *Find(manager, "Main/Play").GetComponent<engine::VirtualCamera>();
    // Until the next step the active camera is disabled and follows nothing; the step then enables
    // it with the new target.
    EXPECT_FALSE(play.Enabled());
    EXPECT_FALSE(play.follow);
    world.Step(1.0f / 60);
    EXPECT_TRUE(play.Enabled());
    EXPECT_EQ(play.follow.Get(), &player.GetTransform());
    EXPECT_EQ(play.lookAt.Get(), &player.GetTransform());
    // Cameras outside the active view get the target too.
    EXPECT_EQ(manager.StartVirtualCamera()->follow.Get(), &player.GetTransform());
    EXPECT_EQ(manager.AimVirtualCamera()->follow.Get(), &player.GetTransform());
}

TEST_F(CameraManagerTest, FovFollowBodyAndOverlayCameras) {
    CameraManager& manager = Make();
    manager.SetActiveCameraFov(42);
    EXPECT_EQ(manager.Fov(), 42);
    game::ConfVec3 offset;
    offset.x = 1, offset.y = 7, offset.z = -9;
    manager.SetTargetOffset(offset);
    EXPECT_EQ(manager.ActiveCamera()->body.followOffset, glm::vec3(1, 7, -9));
    // The overlay's template sets no lens, so it has to take over the render camera's value during
    // the step.
    world.Step(1.0f / 60);
    EXPECT_EQ(Find(manager, "Render/Overlay").GetComponent<engine::Camera>()->lens.fieldOfView,
              Find(manager, "Render").GetComponent<engine::Camera>()->lens.fieldOfView);
}

TEST_F(CameraManagerTest, ASecondManagerDestroysItsOwnObject) {
    CameraManager& first = Make();
    CameraManager& second = Make();
    EXPECT_EQ(CameraManager::Instance(), &first);
    // No step has run since Init, so the second manager is only marked for destruction and can
    // still be read.
    EXPECT_TRUE(second.GetSceneObject().IsPendingDestroy());
}

// Init activates main camera 0, and with an empty list that index is already out of range, hence
// the warning followed by the exception.
TEST_F(CameraManagerTest, WithoutMainCamerasInitWarnsAndRaises) {
    EXPECT_THROW(Make("Bare"), std::out_of_range);
    EXPECT_TRUE(log.Contains(support::LogLevel::Warning, "CameraManager: Main Camera doesn't set!"));
}

// The fitted field of view across screens, at the design aspect 360 / 640.
struct FitCase {
    int width, height;
    // The blend weight: 0 keeps the horizontal field of the design aspect, 1 keeps the vertical
    // one.
    float widthOrHeight;
    bool equalsInitial;
};

class CameraFit : public testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, FieldOfView) {
    const FitCase fit = GetParam();
    engine::World world((services::RegisterServiceTypes(), engine::WorldOptions{.headless = true}));
    world.GetScreen().SetSize(fit.width, fit.height);
    engine::SceneObject& rig = world.CreateObject("Rig");
    engine::SceneObject& object = world.CreateObject("Camera", &rig.GetTransform());
    // Kept inactive during setup, so that the fitter first becomes active with its weight and the
    // virtual camera in place.
    object.SetActive(false);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.lens.fieldOfView = 40;
    auto& virtualCamera =
        world.CreateObject("Virtual", &rig.GetTransform()).AddComponent<engine::VirtualCamera>();
    auto& fitter = object.AddComponent<services::CameraConstantWidth>();
    fitter.WidthOrHeight = fit.widthOrHeight;
    object.SetActive(true);
    // The camera's own lens says 40, so a fitter starting from that value would fail here.
    EXPECT_FLOAT_EQ(fitter.InitialFov(), 60);
    if (fit.equalsInitial)
        EXPECT_NEAR(camera.lens.fieldOfView, 60, 1e-3);
    else
        EXPECT_GT(camera.lens.fieldOfView, 60.5f);
    EXPECT_FLOAT_EQ(virtualCamera.lens.fieldOfView, camera.lens.fieldOfView);
}

// At 1080 x 2340 the aspect is about 0.46 against 0.5625 by design. Keeping the width of a 60
// degree view then takes 2 * atan(tan(30) * 0.5625 / 0.4615), about 70 degrees, so weights 0 and
// 0.5 both land above 60.5.
INSTANTIATE_TEST_SUITE_P(CameraConstantWidth, CameraFit,
                         testing::Values(FitCase{360, 640, 0, true}, FitCase{360, 640, 1, true},
                                         FitCase{1080, 2340, 0, false}, FitCase{1080, 2340, 1, true},
                                         FitCase{1080, 2340, 0.5f, false}));

TEST(CameraConstantWidth, VerticalFovOfAHorizontalField) {
    EXPECT_NEAR(services::CameraConstantWidth::CalcVerticalFov(90, 1), 90, 1e-4);
    // Half of 90 degrees has tangent 1; divided by the aspect 2 it is 0.5, and 2 * atan(0.5) is
    // 53.13 degrees.
    EXPECT_NEAR(services::CameraConstantWidth::CalcVerticalFov(90, 2), 53.1301f, 1e-3);
}

}  // namespace
}  // namespace services_test
