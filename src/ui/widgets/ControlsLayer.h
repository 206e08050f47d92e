#pragma once

#include "engine/core/Component.h"

namespace ui {

// The layer of on-screen controls (the joystick) under every window: it stays in the scene so the
// player's input finds its joystick from the start, and is shown and touchable only while a
// play display asks for it (SetShown), through the input group on its object.
class ControlsLayer final : public engine::Component {
public:
    // At once: alpha 1, interactable and hit while shown; invisible and passed through otherwise.
    void SetShown(bool shown);
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

// Keeps the joystick translucent at rest: its input group's alpha is restAlpha until a finger holds
// it, 1 while one does. Needs a Joystick and an InputGroup on its object.
class JoystickFade final : public engine::Component {
public:
    float restAlpha = 0.45f;

    template <class V>
    static void Fields(V& v) {
        v("restAlpha", &JoystickFade::restAlpha);
    }

protected:
    void Update() override;
};

}  // namespace ui
