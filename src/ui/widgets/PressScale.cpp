/*
 * Scales the object from pointer and disable callbacks, which all go through Press.
 */
#include "ui/widgets/PressScale.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace ui {

void PressScale::OnPointerDown(const engine::PointerEventData&) {
    const engine::Button* button = GetComponent<engine::Button>();
    if (!button || button->IsInteractable()) Press(true);
}

void PressScale::OnPointerUp(const engine::PointerEventData&) {
    // Unconditional, so a button that stopped being interactable during the press still returns to
    // full size.
    Press(false);
}

void PressScale::OnDisable() {
    Press(false);
}

void PressScale::Press(bool pressed) {
    const float scale = pressed ? pressedScale : 1.0f;
    // The scale is absolute: a release sets x and y to 1.
    GetTransform().SetLocalScale(glm::vec3(scale, scale, 1));
}

}  // namespace ui
