#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "metagen/meta/game/ConfVec3.h"

namespace services {

// Switches the game's views between virtual cameras and points them all at the player: several
// main cameras (the direct children of switchCameras that carry one, in child order) for play, a
// start camera for the menu view, a finish camera, and an aim camera that stands in for the main
// camera while the player aims (a wider view; it needs a higher priority than the main cameras,
// since the main camera stays active under it). Made from the resource "Camera" by the
// session's first load; the first one initialised becomes Instance and survives scene loads, a
// later one destroys its own object. Each frame it copies the main rendering camera's field of
// view to every camera on that camera's object and children.
class CameraManager final : public engine::Component {
public:
    engine::Ref<engine::Transform> switchCameras;
    engine::Ref<engine::SceneObject> startCamera;
    engine::Ref<engine::SceneObject> finishCamera;
    engine::Ref<engine::SceneObject> aimCamera;

    template <class V>
    static void Fields(V& v) {
        v("switchCameras", &CameraManager::switchCameras);
        v("startCamera", &CameraManager::startCamera);
        v("finishCamera", &CameraManager::finishCamera);
        v("aimCamera", &CameraManager::aimCamera);
    }

    // The one manager of the current world; null until a manager's Init.
    static CameraManager* Instance();

    // Registers (or destroys this object when a manager exists already, going on all the same),
    // collects the cameras, logging the warning "CameraManager: Main Camera doesn't set!" for a
    // missing main or start or finish camera, and makes main camera 0 active. Without an aim camera
    // the main camera stays while aiming. Raises
    // std::out_of_range when there is no main camera at all.
    void Init();
    // These three end the aim view.
    void SetStartCameraActive();
    void SetMainCameraActive();
    void SetFinishCameraActive();
    // Shows the aim camera while `on` and a main camera is the active view (otherwise, and when
    // `on` is false, the aim camera is off); calling it again with the same value changes nothing.
    void SetAimView(bool on);
    bool IsAimViewOn() const { return _aimViewOn; }
    // Raises std::out_of_range for an index outside the main cameras; answers the camera made active.
    engine::VirtualCamera& SetActiveMainCamera(std::int32_t index);
    void DisableAllMainCameras();
    // Every camera follows and looks at `target` from the next frame on: their components are off
    // for one frame, so they take the new target up from scratch.
    void SetCameraTarget(engine::Transform& target);
    // Lens field of view of the active camera, degrees; 0 (and nothing set) without one.
    float Fov() const;
    void SetFov(float fov) { SetActiveCameraFov(fov); }
    void SetActiveCameraFov(float fov);
    // The active main camera's follow offset and per-axis damping.
    void SetTargetOffset(const game::ConfVec3& targetOffset);
    void SetDamping(const game::ConfVec3& damping);

    engine::VirtualCamera* ActiveCamera() const { return _activeCamera.Get(); }
    std::int32_t ActiveMainCamera() const { return _activeMainCamera; }
    std::size_t MainCameraCount() const { return _switchVirtualCameras.size(); }
    engine::VirtualCamera* StartVirtualCamera() const { return _startVirtualCamera.Get(); }
    engine::VirtualCamera* FinishVirtualCamera() const { return _finishVirtualCamera.Get(); }
    engine::VirtualCamera* AimVirtualCamera() const { return _aimVirtualCamera.Get(); }

protected:
    void Update() override;

private:
    void SetAimCameraOn(bool on);
    engine::Routine RetargetCameras(engine::Ref<engine::Transform> target);
    std::vector<engine::VirtualCamera*> AllVirtualCameras() const;
    engine::VirtualCamera* TakeVirtualCamera(const engine::Ref<engine::SceneObject>& object,
                                             const char* role) const;

    std::vector<engine::Ref<engine::VirtualCamera>> _switchVirtualCameras;
    engine::Ref<engine::VirtualCamera> _startVirtualCamera;
    engine::Ref<engine::VirtualCamera> _finishVirtualCamera;
    engine::Ref<engine::VirtualCamera> _aimVirtualCamera;
    bool _aimViewOn = false;
    engine::Ref<engine::VirtualCamera> _activeCamera;
    std::int32_t _activeMainCamera = 0;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::Camera>> _addCameras;
};

}  // namespace services
