#include "engine/ui/Button.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputGroup.h"

namespace engine {

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() {
    RefreshTint(InputGroup::AllowInteraction(GetSceneObject()));
}

void Button::OnDisable() {
    _pressCount = 0;
    ShowDisabled(false);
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
    // Greyed again below with the new target left out, the old one in when it is part of the button.
    ShowDisabled(false);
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
    const bool disabled = !_interactable || !groupsInteractable;
    // The layout walk calls this every frame: the subtree is walked only when the look changes.
    if (disabled != _showsDisabled) ShowDisabled(disabled);
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (disabled) {
        graphic->SetTint(disabledColor, Graphic::TintMode::Grey);
    } else {
        graphic->SetTint(_pressCount > 0 ? pressedColor : normalColor);
    }
}

void Button::ShowDisabled(bool disabled) {
    _showsDisabled = disabled;
    for (const Ref<Graphic>& greyed : _greyed)
        if (Graphic* graphic = greyed.Get()) graphic->SetTint({});
    _greyed.clear();
    if (!disabled) return;
    std::vector<Graphic*> graphics;
    // Inactive ones too, so that a part shown later while it is disabled is already grey.
    GetSceneObject().GetComponentsInChildren(graphics, true);
    for (Graphic* graphic : graphics) {
        if (graphic == targetGraphic.Get()) continue;
        graphic->SetTint(disabledColor, Graphic::TintMode::Grey);
        _greyed.emplace_back(graphic);
    }
}

}  // namespace engine
