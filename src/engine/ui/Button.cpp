#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/InputGroup.h"

namespace engine {

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { RefreshTint(InputGroup::AllowInteraction(GetSceneObject())); }

void Button::OnDisable() {
    _pressCount = 0;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(normalColor);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressCount = 0;
    RefreshTint(InputGroup::AllowInteraction(GetSceneObject()));
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && InputGroup::AllowInteraction(GetSceneObject());
}

void Button::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* previous = targetGraphic.Get(); previous && previous != graphic) previous->SetTint({});
    targetGraphic = graphic;
    RefreshTint(InputGroup::AllowInteraction(GetSceneObject()));
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    ++_pressCount;
    RefreshTint(true);
}

void Button::OnPointerUp(const PointerEventData&) {
    if (_pressCount == 0) return;
    --_pressCount;
    RefreshTint(InputGroup::AllowInteraction(GetSceneObject()));
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

void Button::RefreshTint(bool groupsInteractable) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!_interactable || !groupsInteractable) {
        graphic->SetTint(disabledColor);
    } else {
        graphic->SetTint(_pressCount > 0 ? pressedColor : normalColor);
    }
}

}  // namespace engine
