/*
 * Keeps the designed width or height in view across screen shapes by recomputing the lens.
 * OnCreate records the design values once, and Apply derives the lens from those records rather
 * than from its current setting, so repeated calls do not accumulate. Without a camera both do
 * nothing.
 */
#include "services/CameraConstantWidth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

namespace services {
namespace {

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180;
// The design view is widened by this many degrees so the sides have room on narrower screens.
constexpr float FOV_MARGIN_DEGREES = 20;

float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    return 2 * std::atan(std::tan(hFovInDeg * DEGREES_TO_RADIANS * 0.5f) / aspectRatio) / DEGREES_TO_RADIANS;
}

void CameraConstantWidth::OnCreate() {
    componentCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    engine::Camera* camera = componentCamera.Get();
    if (!camera) return;
    _initialSize = camera->lens.orthographicSize;
    _targetAspect = _defaultResolution.x / _defaultResolution.y;
    _initialFov = camera->lens.fieldOfView + FOV_MARGIN_DEGREES;
    // The reciprocal aspect turns the formula round, from vertical to horizontal: a 60 degree lens
    // plus the margin is 80, and at 360/640 = 0.5625 that gives about 50.5 degrees.
    _horizontalFov = CalcVerticalFov(_initialFov, 1 / _targetAspect);
}

void CameraConstantWidth::OnEnable() {
    Apply();
}

void CameraConstantWidth::Update() {
    if (_debug) Apply();
}

void CameraConstantWidth::Apply() {
    engine::Camera* camera = componentCamera.Get();
    if (!camera) return;
    if (camera->orthographic) {
        // With WidthOrHeight 0, a size of 5 designed for aspect 0.5625 becomes 5.625 on aspect
        // 0.5.
        camera->lens.orthographicSize =
            Lerp(_initialSize * (_targetAspect / camera->Aspect()), _initialSize, WidthOrHeight);
        return;
    }
    // A horizontal 50.5 degrees on aspect 0.5 needs about 86.7 vertically, against the initial 80.
    const float fov = Lerp(CalcVerticalFov(_horizontalFov, camera->Aspect()), _initialFov, WidthOrHeight);
    camera->lens.fieldOfView = fov;
    engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    std::vector<engine::VirtualCamera*> cameras;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        parent->GetChild(i).GetSceneObject().GetComponentsInChildren(cameras, true);
        for (engine::VirtualCamera* virtualCamera : cameras) virtualCamera->lens.fieldOfView = fov;
    }
}

}  // namespace services
