/*
 * Turns one finger's pointer events into a deflection and a knob position. A press claims the
 * pointer id, events with another id are ignored until Release drops the claim, and both an up and
 * a disable end there.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ui/InputGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

float Joystick::EffectiveRadius() const {
    if (radius > 0) return radius;
    const UiRect* rect = GetRect();
    return rect ? std::min(rect->Size().x, rect->Size().y) / 2 : 0.0f;
}

void Joystick::OnPointerDown(const PointerEventData& data) {
    if (_pointer) return;
    _pointer = data.pointerId;
    Follow(data.position);
    ShowHeld(true);
    OnPress.Raise();
}

void Joystick::OnDrag(const PointerEventData& data) {
    if (_pointer == data.pointerId) Follow(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
    if (_pointer == data.pointerId) Release();
}

void Joystick::OnEnable() {
    ShowHeld(IsPressed());
}

void Joystick::OnDisable() {
    if (_pointer) Release();
}

void Joystick::Follow(glm::vec2 screenPoint) {
    const UiRect* rect = GetRect();
    const float reach = EffectiveRadius();
    if (!rect || reach <= 0) return;
    // The rectangle's centre as seen from its pivot: pivot (0, 0) and size (200, 100) give (100,
    // 50).
    const glm::vec2 centre = (glm::vec2(0.5f) - rect->pivot) * rect->Size();
    glm::vec2 value = (rect->ScreenToLocal(screenPoint) - centre) / reach;
    const float length = glm::length(value);
    // With a reach of 100, a finger 200 to the right gives length 2, cut to (1, 0); the direction
    // is kept.
    if (length > 1) value /= length;
    _value = value;
    if (UiRect* handle = knob.Get()) handle->SetAnchoredPosition(value * reach);
}

void Joystick::Release() {
    // State is cleared before OnRelease, so its handlers already read a zero Value() and
    // IsPressed() false.
    _pointer.reset();
    _value = {0, 0};
    if (UiRect* handle = knob.Get()) handle->SetAnchoredPosition(glm::vec2(0, 0));
    ShowHeld(false);
    OnRelease.Raise();
}

void Joystick::ShowHeld(bool held) {
    if (InputGroup* group = GetComponent<InputGroup>()) group->alpha = held ? heldAlpha : restAlpha;
}

}  // namespace engine
