/*
 * Turns presses and drags into a value and mirrors that value in the anchors of the handle and
 * fill. The value and range setters end in Set, as do the pointer handlers when they move the
 * value, so clamping, visuals and the event stay in step. A press claims the slider by storing its
 * pointer id, and other pointers are ignored until that id is dropped.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The fields may hold a value outside the range, so it is clamped here and the visuals placed,
// without raising the event.
void Slider::OnCreate() {
    Set(_value, false);
}

// A pointer id kept past this point would make OnPointerDown refuse every later press.
void Slider::OnDisable() {
    _pointer.reset();
}

void Slider::SetMinValue(float minimum) {
    _minValue = minimum;
    Set(_value, true);
}

void Slider::SetMaxValue(float maximum) {
    _maxValue = maximum;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    const float span = std::max(_maxValue, _minValue) - _minValue;
    return span > 0 ? (_value - _minValue) / span : 0.0f;
}

void Slider::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pointer.reset();
}

bool Slider::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && InputGroup::AllowInteraction(GetSceneObject());
}

// With whole numbers the bounds move inward: in 0.4..2.6 a value of 0.4 rounds to 0 and is then
// raised to 1.
float Slider::Clamp(float value) const {
    const float high = std::max(_maxValue, _minValue);
    float clamped = std::isnan(value) ? _minValue : std::clamp(value, _minValue, high);
    // A range without a whole number inside keeps the value as it is.
    if (_wholeNumbers && std::ceil(_minValue) <= std::floor(high))
        clamped = std::clamp(std::round(clamped), std::ceil(_minValue), std::floor(high));
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // The value is stored and shown before the event, so a listener that reads the slider sees the
    // new state.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(_value);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (UiRect* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
    if (UiRect* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
}

UiRect* Slider::Area() const {
    if (const UiRect* handle = handleRect.Get()) {
        if (Transform* parent = handle->GetTransform().Parent())
            if (auto* area = parent->GetSceneObject().GetComponent<UiRect>()) return area;
    }
    return GetRect();
}

float Slider::ValueAt(const PointerEventData& data) const {
    const UiRect* area = Area();
    // Without an area of positive width the value stays, which also avoids dividing by zero below.
    if (!area || area->Size().x <= 0) return _value;
    // With an area 200 wide, pivot 0.5 and grip 10, a pointer at 60 gives x = 50, left = -100 and
    // t = 0.75.
    const float x = area->ScreenToLocal(data.position).x - _grip;
    const float left = -area->Size().x * area->pivot.x;
    const float t = std::clamp((x - left) / area->Size().x, 0.0f, 1.0f);
    return _minValue + t * (std::max(_maxValue, _minValue) - _minValue);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (_pointer || !IsInteractable()) return;
    _pointer = data.pointerId;
    _grip = 0;
    const UiRect* handle = handleRect.Get();
    const UiRect* area = Area();
    if (handle && area && handle->IsLaidOut() && handle->GetScreenRect().Contains(data.position)) {
        // Keep the grip: the offset of the pointer from the handle's centre, along the area.
        const float centre = area->ScreenToLocal(handle->GetScreenRect().Center()).x;
        _grip = area->ScreenToLocal(data.position).x - centre;
        // Taking the handle leaves the value alone until the first drag.
        return;
    }
    SetValue(ValueAt(data));
}

void Slider::OnPointerUp(const PointerEventData& data) {
    if (_pointer == data.pointerId) _pointer.reset();
}

void Slider::OnDrag(const PointerEventData& data) {
    // An empty _pointer equals no id, so a drag without an accepted press does nothing.
    if (_pointer != data.pointerId || !IsInteractable()) return;
    SetValue(ValueAt(data));
}

}  // namespace engine
