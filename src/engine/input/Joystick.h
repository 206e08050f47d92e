#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Bounded.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiRect;

// The on-screen joystick: a UI element (its object's rectangle, with a graphic on it or below it to
// take the pointer) that a finger presses and drags. While pressed, its deflection is the finger's
// offset from the rectangle's centre divided by the radius, kept within the unit circle: zero at
// rest, length 1 at full deflection (so 1 along an axis pulled all the way that way), x right and y
// up. The knob rectangle (a child anchored at the centre) follows the finger within the radius. One
// finger holds it at a time; others pass it by. OnPress is raised when a finger goes down on it,
// OnRelease when that finger comes up, wherever it is, or when the joystick is disabled meanwhile.
// It sits faint until touched: the InputGroup on its object, when there is one, takes restAlpha at
// rest and heldAlpha while a finger holds it (at once on press, release and enable; drawn from the
// next layout).
class Joystick : public UiComponent,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler {
public:
    Event<> OnPress;
    Event<> OnRelease;

    Ref<UiRect> knob;
    // Full deflection, in the rectangle's own units; 0 or less: half the rectangle's shorter side.
    float radius = 0;
    // Alphas of its object's InputGroup, 0..1.
    Bounded<float, UnitInterval> restAlpha = 1.0f;
    Bounded<float, UnitInterval> heldAlpha = 1.0f;

    template <class V>
    static void Fields(V& v) {
        v("knob", &Joystick::knob);
        v("radius", &Joystick::radius);
        v("restAlpha", &Joystick::restAlpha);
        v("heldAlpha", &Joystick::heldAlpha);
    }

    Joystick() : UiComponent(UiRole::None) {}

    // The current deflection; takes effect with each pointer event.
    glm::vec2 Value() const { return _value; }
    bool IsPressed() const { return _pointer.has_value(); }
    // The radius in use, as of the latest layout.
    float EffectiveRadius() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(glm::vec2 screenPoint);
    void Release();
    void ShowHeld(bool held);

    glm::vec2 _value{0, 0};
    std::optional<std::int32_t> _pointer;
};

}  // namespace engine
