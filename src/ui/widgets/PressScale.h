#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace ui {

// Presses a button in: its object scales to pressedScale while a pointer that went down on it is
// down (and the button on the same object, if any, is interactable), and back when it comes up or
// the object is disabled.
class PressScale final : public engine::UiComponent,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    float pressedScale = 0.95f;

    template <class V>
    static void Fields(V& v) {
        v("pressedScale", &PressScale::pressedScale);
    }

    PressScale() : engine::UiComponent(engine::UiRole::None) {}

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Press(bool pressed);
};

}  // namespace ui
