/*
 * Keeps one of several views shown by switching scene objects on and off, and remembers the choice
 * in _activeCamera (the view) and _activeMainCamera (an index into the main cameras). Init has to
 * run first: it gathers the cameras that the other methods work on. The view setters end the aim
 * view, switch objects, then record the active camera, which the field of view methods and
 * SetAimView read later. Retargeting runs as a routine across two frames, and Update keeps the
 * additional rendering cameras in step with the main one.
 */
#include "services/CameraManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "services/ManagerRegistration.h"
#include "support/log/PlatformLog.h"

namespace services {
namespace {

constexpr const char* MISSING_CAMERA = "CameraManager: Main Camera doesn't set!";

}  // namespace

CameraManager* CameraManager::Instance() {
    return ManagerRegistration<CameraManager>::Instance();
}

void CameraManager::Init() {
    ManagerRegistration<CameraManager>::Register(*this);

    // Emptied first so that a repeated Init does not list the same cameras twice.
    _switchVirtualCameras.clear();
    if (engine::Transform* parent = switchCameras.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* camera = parent->GetChild(i).GetSceneObject().GetComponent<engine::VirtualCamera>())
                _switchVirtualCameras.emplace_back(camera);
    if (_switchVirtualCameras.empty()) support::PlatformLog::Warning(MISSING_CAMERA);

    _startVirtualCamera = engine::Ref<engine::VirtualCamera>(TakeVirtualCamera(startCamera, "start"));
    _finishVirtualCamera = engine::Ref<engine::VirtualCamera>(TakeVirtualCamera(finishCamera, "finish"));
    _aimVirtualCamera =
        engine::Ref<engine::VirtualCamera>(aimCamera ? TakeVirtualCamera(aimCamera, "aim") : nullptr);

    // Needs the lists filled above. With no main camera this throws, so the rendering cameras
    // below are not collected.
    SetMainCameraActive();

    _addCameras.clear();
    _camera = engine::Ref<engine::Camera>(engine::Camera::Main());
    if (engine::Camera* main = _camera.Get()) {
        std::vector<engine::Camera*> cameras;
        main->GetSceneObject().GetComponentsInChildren(cameras, true);
        for (engine::Camera* camera : cameras) _addCameras.emplace_back(camera);
    }
}

// Answers null both for an unset object and for one without the component, with a different
// warning for each; `role` appears only in the second.
engine::VirtualCamera* CameraManager::TakeVirtualCamera(const engine::Ref<engine::SceneObject>& object,
                                                        const char* role) const {
    if (!object) {
        support::PlatformLog::Warning(MISSING_CAMERA);
        return nullptr;
    }
    auto* camera = object->GetComponent<engine::VirtualCamera>();
    if (!camera)
        support::PlatformLog::Warning(fmt::format(
            "CameraManager: the {0} camera \"{1}\" has no VirtualCamera component", role, object->Name()));
    return camera;
}

// Goes back to main camera 0, whichever index was active before.
void CameraManager::SetMainCameraActive() {
    SetAimCameraOn(false);
    if (startCamera) startCamera->SetActive(false);
    if (finishCamera) finishCamera->SetActive(false);
    _activeCamera = engine::Ref<engine::VirtualCamera>(&SetActiveMainCamera(0));
}

// Records the index only; SetMainCameraActive stores the returned camera in _activeCamera.
engine::VirtualCamera& CameraManager::SetActiveMainCamera(std::int32_t index) {
    // Checked before anything is switched off, so a bad index leaves the view as it was. With 3
    // main cameras, 2 passes and 3 throws; an entry whose camera is gone throws too.
    if (index < 0 || static_cast<std::size_t>(index) >= _switchVirtualCameras.size() ||
        !_switchVirtualCameras[index])
        throw std::out_of_range(fmt::format("CameraManager: main camera {0} out of range ({1} main cameras)",
                                            index, _switchVirtualCameras.size()));
    DisableAllMainCameras();
    engine::VirtualCamera& camera = *_switchVirtualCameras[index];
    camera.GetSceneObject().SetActive(true);
    _activeMainCamera = index;
    return camera;
}

void CameraManager::DisableAllMainCameras() {
    for (const engine::Ref<engine::VirtualCamera>& camera : _switchVirtualCameras)
        if (camera) camera->GetSceneObject().SetActive(false);
}

// _activeMainCamera keeps its value here, so SetTargetOffset and SetDamping still reach that main
// camera.
void CameraManager::SetStartCameraActive() {
    SetAimCameraOn(false);
    DisableAllMainCameras();
    if (startCamera) startCamera->SetActive(true);
    if (finishCamera) finishCamera->SetActive(false);
    _activeCamera = _startVirtualCamera;
}

void CameraManager::SetFinishCameraActive() {
    SetAimCameraOn(false);
    DisableAllMainCameras();
    if (finishCamera) finishCamera->SetActive(true);
    if (startCamera) startCamera->SetActive(false);
    _activeCamera = _finishVirtualCamera;
}

void CameraManager::SetAimView(bool on) {
    const bool mainViewActive = std::any_of(_switchVirtualCameras.begin(), _switchVirtualCameras.end(),
                                            [&](const engine::Ref<engine::VirtualCamera>& camera) {
                                                // The first test matters when there is no active
                                                // camera: an empty entry would otherwise compare
                                                // equal to it, null to null.
                                                return camera && camera.Get() == _activeCamera.Get();
                                            });
    SetAimCameraOn(on && mainViewActive);
}

void CameraManager::SetAimCameraOn(bool on) {
    // Stays false without an aim component, even when `on` is true. _activeCamera is not touched,
    // so Fov and SetActiveCameraFov still address the main camera during aiming.
    _aimViewOn = on && _aimVirtualCamera;
    if (aimCamera) aimCamera->SetActive(_aimViewOn);
}

std::vector<engine::VirtualCamera*> CameraManager::AllVirtualCameras() const {
    std::vector<engine::VirtualCamera*> cameras;
    for (const engine::Ref<engine::VirtualCamera>& camera : _switchVirtualCameras)
        if (camera) cameras.push_back(camera.Get());
    if (_startVirtualCamera) cameras.push_back(_startVirtualCamera.Get());
    if (_finishVirtualCamera) cameras.push_back(_finishVirtualCamera.Get());
    if (_aimVirtualCamera) cameras.push_back(_aimVirtualCamera.Get());
    return cameras;
}

void CameraManager::SetCameraTarget(engine::Transform& target) {
    StartRoutine(RetargetCameras(engine::Ref<engine::Transform>(&target)));
}

engine::Routine CameraManager::RetargetCameras(engine::Ref<engine::Transform> target) {
    for (engine::VirtualCamera* camera : AllVirtualCameras()) camera->SetEnabled(false);
    co_await engine::NextFrame();
    // Collected anew after the wait, because a camera may have been destroyed during that frame
    // and the earlier raw pointers would dangle.
    for (engine::VirtualCamera* camera : AllVirtualCameras()) {
        camera->follow = target;
        camera->lookAt = target;
        camera->SetEnabled(true);
    }
}

float CameraManager::Fov() const {
    const engine::VirtualCamera* camera = _activeCamera.Get();
    return camera ? camera->lens.fieldOfView : 0;
}

void CameraManager::SetActiveCameraFov(float fov) {
    if (engine::VirtualCamera* camera = _activeCamera.Get()) camera->lens.fieldOfView = fov;
}

void CameraManager::SetTargetOffset(const game::ConfVec3& targetOffset) {
    // The index starts at 0 even when the list is empty; then 0 >= 0 holds and the call does
    // nothing.
    if (_activeMainCamera < 0 || static_cast<std::size_t>(_activeMainCamera) >= _switchVirtualCameras.size())
        return;
    if (engine::VirtualCamera* camera = _switchVirtualCameras[_activeMainCamera].Get())
        camera->body.followOffset = glm::vec3(targetOffset.x, targetOffset.y, targetOffset.z);
}

void CameraManager::SetDamping(const game::ConfVec3& damping) {
    if (_activeMainCamera < 0 || static_cast<std::size_t>(_activeMainCamera) >= _switchVirtualCameras.size())
        return;
    if (engine::VirtualCamera* camera = _switchVirtualCameras[_activeMainCamera].Get())
        camera->body.damping = glm::vec3(damping.x, damping.y, damping.z);
}

void CameraManager::Update() {
    const engine::Camera* main = _camera.Get();
    // _camera is looked up in Init alone, so without a main camera at that time nothing is copied
    // until Init runs again.
    if (!main) return;
    for (const engine::Ref<engine::Camera>& camera : _addCameras)
        if (camera) camera->lens.fieldOfView = main->lens.fieldOfView;
}

}  // namespace services
