/*
 * Rebuilds the selector on show before listening to it, and stops listening once hidden. The
 * window's own subscribers are cleared even when the control was not found; the steps after that
 * need it.
 */
#include "ui/slider/SliderControlWindow.h"

#include "engine/core/Transform.h"

namespace ui {

void SliderControlWindow::OnCreate() {
    if (const engine::Transform* control = GetTransform().Find("View/SliderControl"))
        _control = engine::Ref<SliderControl>(control->GetSceneObject().GetComponent<SliderControl>());
}

void SliderControlWindow::OnShow(const std::vector<std::uint32_t>& states) {
    OnButtonClick.Clear();
    if (!_control) return;
    _control->SetControlStates(states);
    _control->OnSelectedState.Add(this, &SliderControlWindow::OnSelectedStateHandler);
}

void SliderControlWindow::OnHided() {
    if (_control) _control->OnSelectedState.Remove(this, &SliderControlWindow::OnSelectedStateHandler);
}

}  // namespace ui
