#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace engine {

// A clickable control. A click (a pointer down and up over it, see PointerDispatcher) raises OnClick
// while it is interactable: its own flag on and every input group above interactable. It tints its
// target graphic (by default the first graphic on its own object, taken when it is created):
// normalColor at rest, pressedColor while a pointer that went down on it is still down. While it is
// not interactable the whole button looks disabled: the target and every other graphic on its object
// and below it (an edge, a label) show their grey times disabledColor (Graphic::TintMode::Grey), so
// a disabled button reads grey whatever its colours; interactable again, those graphics get their
// own look back. The tint follows at once on its own changes and at the next layout on a group's.
class Button : public UiComponent,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Event<> OnClick;

    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    template <class V>
    static void Fields(V& v) {
        v("interactable", &Button::_interactable);
        v("targetGraphic", &Button::targetGraphic);
        v("normalColor", &Button::normalColor);
        v("pressedColor", &Button::pressedColor);
        v("disabledColor", &Button::disabledColor);
    }

    Button() : UiComponent(UiRole::Tint) {}

    bool Interactable() const { return _interactable; }
    // Takes effect at once; turning it off also ends a press.
    void SetInteractable(bool interactable);
    // Its own flag, active and enabled, and every input group above interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressCount > 0; }

    // Makes `graphic` the one tinted; the previous target goes back to no tint. Null: none.
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    // Called by the layout walk with what the groups above allow.
    void RefreshTint(bool groupsInteractable);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Greys the graphics below it, or gives those it greyed their own look back.
    void ShowDisabled(bool disabled);

    bool _interactable = true;
    std::int32_t _pressCount = 0;
    bool _showsDisabled = false;
    // The graphics it greyed besides the target; held only while it shows disabled.
    std::vector<Ref<Graphic>> _greyed;
};

}  // namespace engine
