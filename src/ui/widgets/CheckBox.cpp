/*
 * Keeps two flags and mirrors them to the button and the images through UpdateView, which the
 * setters and the click handler share.
 */
#include "ui/widgets/CheckBox.h"

namespace ui {

void CheckBox::OnFirstFrame() {
    if (engine::Button* button = _button.Get()) button->OnClick.Add(this, &CheckBox::OnButtonClick);
}

void CheckBox::SetState(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateView();
}

void CheckBox::SetInterractible(bool isInterractible) {
    _isInterractible = isInterractible;
    UpdateView();
}

void CheckBox::OnButtonClick() {
    // Checked here too, because the button learns the flag only in UpdateView, which the first
    // frame does not call.
    if (!_isInterractible) return;
    _isEnabled = !_isEnabled;
    UpdateView();
    // Raised last, so a handler that reads IsEnabled gets the new state.
    OnChangeState.Raise(_isEnabled);
}

void CheckBox::UpdateView() {
    if (engine::Image* active = _activeImage.Get()) active->GetSceneObject().SetActive(_isEnabled);
    if (engine::Image* inactive = _inactiveImage.Get()) inactive->GetSceneObject().SetActive(!_isEnabled);
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(_isInterractible);
        button->SetTargetGraphic(_isEnabled ? _activeImage.Get() : _inactiveImage.Get());
    }
}

}  // namespace ui
