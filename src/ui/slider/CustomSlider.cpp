/*
 * Passes each press and release to the base slider first, then records it on the handle looked up
 * once at creation; if that child or its component is missing, only the recording is skipped.
 */
#include "ui/slider/CustomSlider.h"

#include "engine/core/Transform.h"

namespace ui {

void CustomSlider::OnCreate() {
    engine::Slider::OnCreate();
    if (const engine::Transform* handle = GetTransform().Find("Handle Slide Area/Handle"))
        _handle = engine::Ref<SliderHandle>(handle->GetSceneObject().GetComponent<SliderHandle>());
}

void CustomSlider::OnPointerDown(const engine::PointerEventData& data) {
    engine::Slider::OnPointerDown(data);
    if (_handle) _handle->HandleIsPressed = true;
}

void CustomSlider::OnPointerUp(const engine::PointerEventData& data) {
    engine::Slider::OnPointerUp(data);
    if (_handle) _handle->HandleIsPressed = false;
}

}  // namespace ui
