#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ui {

// An on/off switch: one button and two images, the active one shown while on. A click flips the
// state while the box is interactable and raises OnChangeState with the new state; SetState and
// SetInterractible change it without an event. The button listens from the box's first frame.
class CheckBox final : public engine::Component {
public:
    engine::Event<bool> OnChangeState;

    template <class V>
    static void Fields(V& v) {
        v("_button", &CheckBox::_button);
        v("_activeImage", &CheckBox::_activeImage);
        v("_inactiveImage", &CheckBox::_inactiveImage);
        v("_isInterractible", &CheckBox::_isInterractible);
        v("_isEnabled", &CheckBox::_isEnabled);
    }

    bool IsInterractible() const { return _isInterractible; }
    bool IsEnabled() const { return _isEnabled; }
    // Each takes effect at once and updates the view.
    void SetState(bool isEnabled);
    void SetInterractible(bool isInterractible);

protected:
    void OnFirstFrame() override;

private:
    void OnButtonClick();
    // Active image on exactly when enabled, the other one otherwise; the button interactable as the
    // box is, tinting the image that shows.
    void UpdateView();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _activeImage;
    engine::Ref<engine::Image> _inactiveImage;
    bool _isInterractible = true;
    bool _isEnabled = true;
};

}  // namespace ui
