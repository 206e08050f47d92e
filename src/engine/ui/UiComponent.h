#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class UiRect;

// What a component does in the canvas's layout walk (see Canvas::Layout).
enum class UiRole : std::uint8_t {
    None,       // takes no part in the walk (pointer handlers such as sliders)
    Rect,       // the rectangle itself
    Root,       // a canvas: the walk of an outer canvas stops there
    Placement,  // sets its own rectangle's anchors and offsets before the rectangle is computed
    Group,      // an input group: alpha, interactable and blocking for its subtree
    Graphic,    // drawn and hit-tested
    Arranger,   // places its children's rectangles before they are computed
    Tint,       // refreshes the colour tint it puts on a graphic
};

// Base of the UI layer's components: one cheap cast and a role tell the layout walk what to do
// with a component, so that a frame's walk stays a single pass over the tree.
class UiComponent : public Component {
public:
    UiRole Role() const { return _role; }
    // The rectangle on the same object, or null when the object has none (then the component is
    // outside every layout).
    UiRect* GetRect() const;

protected:
    explicit UiComponent(UiRole role) : _role(role) {}

private:
    UiRole _role;
};

}  // namespace engine
