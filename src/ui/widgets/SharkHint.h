#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace ui {

// A hint that points at a shark: its object follows the shark's place on the screen (its pivot on
// the shark) for `showTime` seconds of game time, or until the shark dies or is gone, and then
// hides. `bubble`, a child, holds the words: it stands `bubbleOffset` above the shark, or as far
// below it when there is no room above, and slides sideways to stay `margin` inside the screen.
// The hint's object lies under a rectangle of its window whose pivot is its centre, with both
// anchors at that centre.
class SharkHint final : public engine::Component {
public:
    engine::Ref<engine::UiRect> bubble;
    engine::Ref<engine::UiRect> tail;
    float showTime = 5;
    // Canvas units.
    float bubbleOffset = 170;
    float margin = 48;

    template <class V>
    static void Fields(V& v) {
        v("bubble", &SharkHint::bubble);
        v("tail", &SharkHint::tail);
        v("showTime", &SharkHint::showTime);
        v("bubbleOffset", &SharkHint::bubbleOffset);
        v("margin", &SharkHint::margin);
    }

    // How far along the way from the shark to the bubble the tail stands.
    static constexpr float TAIL_SHARE = 0.5f;

    // Shows the hint at the shark; false (and nothing shown) when the shark is not on the screen.
    bool Point(engine::SceneObject& shark);
    bool IsShowing() const { return GetSceneObject().ActiveSelf(); }
    const engine::SceneObject* Target() const { return _shark.Get(); }

protected:
    void Update() override;

private:
    // Places the hint at the shark's screen point; false when there is nothing to point at.
    bool Follow();

    engine::Ref<engine::SceneObject> _shark;
    float _shown = 0;
};

}  // namespace ui
