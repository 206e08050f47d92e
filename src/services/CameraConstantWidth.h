#pragma once

#include <glm/vec2.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace services {

// Fits the camera on its object to the screen's aspect so that the scene keeps the width (or, as
// WidthOrHeight goes to 1, the height) it was designed for at _defaultResolution. A perspective
// camera's vertical field of view goes to every virtual camera among the children of this object's
// parent too (inactive ones included). Applied when enabled, and each frame while _debug is set.
class CameraConstantWidth final : public engine::Component {
public:
    // Blend 0..1: 0 keeps the design width, 1 the design height.
    float WidthOrHeight = 0;

    template <class V>
    static void Fields(V& v) {
        v("_defaultResolution", &CameraConstantWidth::_defaultResolution);
        v("WidthOrHeight", &CameraConstantWidth::WidthOrHeight);
        v("_debug", &CameraConstantWidth::_debug);
    }

    // The vertical field of view, degrees, that shows the horizontal field hFovInDeg (degrees) at
    // aspectRatio (width / height).
    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    engine::Camera* ComponentCamera() const { return componentCamera.Get(); }
    float InitialFov() const { return _initialFov; }
    float HorizontalFov() const { return _horizontalFov; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    engine::Ref<engine::Camera> componentCamera;
    glm::vec2 _defaultResolution{360, 640};
    bool _debug = false;
    float _initialSize = 0;
    float _targetAspect = 0;
    float _initialFov = 0;
    float _horizontalFov = 120;
};

}  // namespace services
