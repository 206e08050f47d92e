#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiRect;

// A horizontal slider: a value between minValue and maxValue (whole numbers only, if asked) that a
// pointer sets by pressing and dragging along the slide area, left to right. The slide area is the
// handle's parent rectangle (the slider's own without a handle). The handle rectangle's anchors
// follow the value across the area and the fill rectangle's right anchor with it. Pressing on the
// handle keeps the grip where it was taken; pressing elsewhere jumps the value to the pointer. One
// pointer drives it at a time. The pointer handlers are virtual so that a subclass extends them
// (calling these first).
class Slider : public UiComponent, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Raised with the new value whenever it changes, by the pointer or SetValue.
    Event<float> OnValueChanged;

    Ref<UiRect> handleRect;
    Ref<UiRect> fillRect;

    template <class V>
    static void Fields(V& v) {
        v("minValue", &Slider::_minValue);
        v("maxValue", &Slider::_maxValue);
        v("wholeNumbers", &Slider::_wholeNumbers);
        v("value", &Slider::_value);
        v("interactable", &Slider::_interactable);
        v("handleRect", &Slider::handleRect);
        v("fillRect", &Slider::fillRect);
    }

    Slider() : UiComponent(UiRole::None) {}

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    bool WholeNumbers() const { return _wholeNumbers; }
    // Each takes effect at once and brings the value back inside (raising OnValueChanged if that
    // changes it). A maximum below the minimum counts as the minimum.
    void SetMinValue(float minimum);
    void SetMaxValue(float maximum);
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return _value; }
    // Clamped to the range (rounded to a whole number when asked; NaN counts as the minimum); the
    // handle moves at once; raises OnValueChanged when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's place in the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag, active and enabled, and every input group above interactable.
    bool IsInteractable() const;
    // A pointer that went down on it is still down.
    bool IsDragging() const { return _pointer.has_value(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The slide area and its span in its own frame.
    UiRect* Area() const;
    float ValueAt(const PointerEventData& data) const;

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    bool _interactable = true;
    std::optional<std::int32_t> _pointer;
    // Where on the handle the pointer took it, along the area, in the area's units.
    float _grip = 0;
};

}  // namespace engine
